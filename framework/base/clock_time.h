// The time as the server last told it, advanced by the time that has passed since, for whatever
// must not trust the device's clock: a jump of that clock moves this one by a second at most.
#pragma once

#include <cstdint>

namespace fw::ClockTime {

// Starts counting from `time`, in steps of `precision` milliseconds.
void SetTime(int64_t time, int precision);

// Milliseconds since 1970-01-01 00:00 UTC; the device's clock while no time is set.
int64_t GetTime();

// Stops counting, and goes back to the device's clock.
void Destroy();

// Asks the server again, on a worker that retries until it has an answer. Does nothing while such a
// worker runs or no time is set.
void UpdateServerTime();

}  // namespace fw::ClockTime
