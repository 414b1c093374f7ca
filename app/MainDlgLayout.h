// Where the main dialog puts its controls, in client pixels: the four buttons
// in the slots of the skin (87 x 38, the size of every button face) and the
// hidden spare static near the bottom-right corner.
#pragma once

#include <windows.h>

#include <array>

struct ControlPlace {
    int id;
    RECT rect;     // client coordinates, right and bottom exclusive
    bool repaint;
};

// The places for a client area of width x height.
std::array<ControlPlace, 5> MainControlPlaces(int width, int height);
