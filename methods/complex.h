// Complex arithmetic with the conventions every method relies on.
//
// std::complex is deliberately not used for division: its behaviour for a
// zero divisor differs between implementations, while our results need a
// zero (or NaN) divisor to give NaN in both parts.  Transcendental functions
// are the standard ones.
#pragma once

#include <cmath>
#include <complex>
#include <limits>

namespace shielding
{

struct Complex {
    double re = 0.0;
    double im = 0.0;

    constexpr Complex() = default;
    constexpr Complex(double real, double imag = 0.0) : re(real), im(imag) {}
};

constexpr Complex I{0.0, 1.0};

inline constexpr Complex operator+(Complex a, Complex b)
{
    return {a.re + b.re, a.im + b.im};
}
inline constexpr Complex operator-(Complex a, Complex b)
{
    return {a.re - b.re, a.im - b.im};
}
inline constexpr Complex operator-(Complex a)
{
    return {-a.re, -a.im};
}
inline constexpr Complex operator*(Complex a, Complex b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline constexpr Complex operator*(double s, Complex a)
{
    return {s * a.re, s * a.im};
}
inline constexpr Complex operator*(Complex a, double s)
{
    return {a.re * s, a.im * s};
}

// Smith's scaled division.  A divisor that is zero or has a NaN part gives
// NaN in both parts (never infinity).
inline Complex operator/(Complex a, Complex b)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (std::isnan(b.re) || std::isnan(b.im) || (b.re == 0.0 && b.im == 0.0))
        return {nan, nan};
    if (std::fabs(b.re) >= std::fabs(b.im)) {
        const double ratio = b.im / b.re;
        const double denom = b.re + b.im * ratio;
        return {(a.re + a.im * ratio) / denom, (a.im - a.re * ratio) / denom};
    }
    const double ratio = b.re / b.im;
    const double denom = b.re * ratio + b.im;
    return {(a.re * ratio + a.im) / denom, (a.im * ratio - a.re) / denom};
}
inline Complex operator/(Complex a, double s)
{
    return a / Complex(s);
}
inline Complex operator/(double s, Complex a)
{
    return Complex(s) / a;
}

inline Complex &operator+=(Complex &a, Complex b)
{
    return a = a + b;
}
inline Complex &operator-=(Complex &a, Complex b)
{
    return a = a - b;
}
inline Complex &operator*=(Complex &a, Complex b)
{
    return a = a * b;
}
inline Complex &operator/=(Complex &a, Complex b)
{
    return a = a / b;
}

// Modulus without overflow or underflow of the intermediate squares.
inline double abs(Complex z)
{
    return std::hypot(z.re, z.im);
}

// Principal square root; a negative real number with zero imaginary part
// (of either sign) gives +j*sqrt(|x|).
inline Complex sqrt(Complex z)
{
    if (z.im == 0.0) {
        if (z.re >= 0.0)
            return {std::sqrt(z.re), 0.0};
        if (z.re < 0.0)
            return {0.0, std::sqrt(-z.re)};
    }
    const std::complex<double> r = std::sqrt(std::complex<double>(z.re, z.im));
    return {r.real(), r.imag()};
}

// Principal logarithm.
inline Complex log(Complex z)
{
    return {std::log(abs(z)), std::atan2(z.im, z.re)};
}

inline Complex exp(Complex z)
{
    const std::complex<double> r = std::exp(std::complex<double>(z.re, z.im));
    return {r.real(), r.imag()};
}

// z^q for a real exponent: exp(q ln z), except that a base on the
// non-negative real axis uses the real power function.
inline Complex pow(Complex z, double q)
{
    if (z.im == 0.0 && z.re >= 0.0)
        return {std::pow(z.re, q), 0.0};
    return exp(q * log(z));
}

inline Complex sin(Complex z)
{
    const std::complex<double> r = std::sin(std::complex<double>(z.re, z.im));
    return {r.real(), r.imag()};
}

inline Complex cos(Complex z)
{
    const std::complex<double> r = std::cos(std::complex<double>(z.re, z.im));
    return {r.real(), r.imag()};
}

inline Complex tan(Complex z)
{
    const std::complex<double> r = std::tan(std::complex<double>(z.re, z.im));
    return {r.real(), r.imag()};
}

} // namespace shielding
