#pragma once

#include "ui/Animator.h"

namespace varnoli::ui {

// How far a spring released from rest has carried a move at `time`, both as
// shares of the whole: 0 at the start and 1 at the end, having settled there
// by then; below a damping of 1 it swings past 1 on the way.
double springProgress(const Animator::Spring& spring, double time);

}  // namespace varnoli::ui
