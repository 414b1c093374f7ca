// Every template of every detector, in both arts: one case per template, for
// tests that draw each one where its detector searches it.
#pragma once

#include <windows.h>

#include <vector>

#include "game/DetectorTable.h"

struct ArtCase {
    int position;
    WORD id;
    bool alt;
    SearchArea area;
    HitEffect effect;
    int tolerance;
};

inline std::vector<ArtCase> AllArtCases()
{
    std::vector<ArtCase> cases;
    for (const DetectorSpec& spec : DetectorSpecs()) {
        for (int i = 0; i < spec.stepCount; ++i) {
            const TemplateStep& step = spec.steps[static_cast<size_t>(i)];
            cases.push_back({spec.position, step.id, false, step.area, spec.effect, spec.tolerance});
            cases.push_back(
                {spec.position, step.altId, true, step.area, spec.effect, spec.tolerance});
        }
    }
    return cases;
}
