// The S-N course of the decisive case in load cycles and stresses, as every drawing of it reads it.
#pragma once

#include "base/gear_pair.h"
#include "materials/sn_class_parameters.h" // kPittingKnee, where the course bends

namespace gearcap {

// The permissible stress beyond the knee at N cycles (MPa): the knee stress with Miner's hypothesis,
// falling with the exponent qHaibach with Haibach's.
double stressBeyondKnee(const CourseData& course, Hypothesis hypothesis, double N);

// A level of `stress` at its own load cycles n lies above the course: above the static limit, or
// beyond the line through the knee with the exponent q (at or above the knee stress) or qHaibach.
bool levelAboveCourse(const CourseData& course, double stress, double n);

// The finite-life line bends at 10^7 cycles: a contact case whose gear may show some pitting.
bool pittingBend(const GearPair& g, LoadCase c);

} // namespace gearcap
