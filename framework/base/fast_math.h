// Float mathematics with angles in degrees, and 20.12 fixed-point conversion.
#pragma once

namespace fw::FastMath {

float Sin(float degrees);
float Cos(float degrees);
float Tan(float degrees);  // 0 for an angle that is not finite.
float Asin(float a);       // Throws outside [-1, 1].
float Acos(float a);
float Atan(float a);

// Note the order, x first. The result lies in 0..180: opposite directions give the same angle.
float Atan2(float x, float y);

float Sqrt(float x);
constexpr float Abs(float a) { return a < 0 ? -a : a; }
constexpr float Add(float x, float y) { return x + y; }
constexpr float Sub(float x, float y) { return x - y; }
constexpr float Mul(float x, float y) { return x * y; }
constexpr float Div(float x, float y) { return x / y; }

int FloatToInnerInt(float value);  // Throws when the value does not fit.
float InnerIntToFloat(int value);

}  // namespace fw::FastMath
