#pragma once

// Easing curves. Each runs from `min` at t = 0 to `max` at t = totaltime, goes on by its formula
// outside that span, and is cut toward zero. Where a formula has no value the result is 0.
namespace game::Easing {

int Linear(double t, double totaltime, double max, double min);
int InQuad(double t, double totaltime, double max, double min);
int OutQuad(double t, double totaltime, double max, double min);
int InOutQuad(double t, double totaltime, double max, double min);
int InCubic(double t, double totaltime, double max, double min);
int OutCubic(double t, double totaltime, double max, double min);
int InOutCubic(double t, double totaltime, double max, double min);
int InQuart(double t, double totaltime, double max, double min);
int OutQuart(double t, double totaltime, double max, double min);
int InOutQuart(double t, double totaltime, double max, double min);
int InQuint(double t, double totaltime, double max, double min);
int OutQuint(double t, double totaltime, double max, double min);
int InOutQuint(double t, double totaltime, double max, double min);
int InSine(double t, double totaltime, double max, double min);
int OutSine(double t, double totaltime, double max, double min);
int InOutSine(double t, double totaltime, double max, double min);
int InExp(double t, double totaltime, double max, double min);
int OutExp(double t, double totaltime, double max, double min);
int InOutExp(double t, double totaltime, double max, double min);
int InCirc(double t, double totaltime, double max, double min);
int OutCirc(double t, double totaltime, double max, double min);
int InOutCirc(double t, double totaltime, double max, double min);
int InBounce(double t, double totaltime, double max, double min);
int OutBounce(double t, double totaltime, double max, double min);
int InOutBounce(double t, double totaltime, double max, double min);

// s is the overshoot.
int InBack(double t, double totaltime, double max, double min, double s);
int OutBack(double t, double totaltime, double max, double min, double s);
int InOutBack(double t, double totaltime, double max, double min, double s);

// From v0 at frame 0 to v1 at frame `length`, and never outside the two.
int CubicInOut(int v0, int v1, int length, int frame);

}  // namespace game::Easing
