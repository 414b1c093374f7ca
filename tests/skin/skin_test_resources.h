// Resource ids of the skin tests' own resource script.
#pragma once

// A cursor in the test program, where the hand cursor is looked up in a
// program that has one.
#define IDC_TEST_CURSOR 106
