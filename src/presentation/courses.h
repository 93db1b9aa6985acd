// The courses window's logic: the case it draws, the course data of that case with the results
// they rest on, and the window's choices.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "loading/damage.h"

namespace gearcap {

// "Pinion bending", "Pinion contact", "Wheel bending" or "Wheel contact".
const char* caseName(LoadCase c);

// The working point of case c: its load cycles and its stress (MPa), with the approximate methods
// its load (N or N·m); a precise spectrum draws the equivalent stress at the equivalent cycles.
struct WorkingPoint {
    double N;
    double S;
};
WorkingPoint workingPointOf(const GearPair& g, LoadCase c);

// The equivalent load of case c in the form of loadAsForce (N or N·m).
double equivalentLoad(const GearPair& g, LoadCase c);

// One level loading: the equivalent loads of the nominal load, and decisiveStress with the
// equivalent stress of decisiveCase set to its stress.
void prepareOneLevelCourse(GearPair& g);

// Brings the results of decisiveCase up to date (the stresses of one level, the precise spectrum
// evaluation, the service life while its dialog is open), then fills the course data; with the
// approximate methods the entered level loads take the place of the stresses.
void prepareCourse(GearPair& g, UserPort& ui);

// "Draw results" of the main window before it opens the courses window: the precise spectrum
// evaluation for a spectrum, else the course of one level.
void prepareDrawResults(GearPair& g, UserPort& ui);

// A case button of the courses or damage window; false when decisiveCase named it already.
bool chooseCase(GearPair& g, LoadCase c);

// What a hypothesis button of the courses window changed.
// "Miner" or "Haibach" of the courses window, which shows them for the precise methods only: false
// when the hypothesis was chosen already. The window then runs the Calculation with it.
bool chooseCoursesHypothesis(GearPair& g, Hypothesis chosen);

// "Back" of the courses window: the loading dialog keeps its equivalent values on its next activation.
void coursesBack(GearPair& g);

} // namespace gearcap
