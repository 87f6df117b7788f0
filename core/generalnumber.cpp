#include "generalnumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{

__extension__ using Wide = unsigned __int128;

constexpr std::uint64_t powersOfTen[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL};

// 5^k up to 5^27, the largest below 2^63.
constexpr int largestFivePower = 27;
constexpr std::uint64_t powersOfFive[] = {1ULL,
                                          5ULL,
                                          25ULL,
                                          125ULL,
                                          625ULL,
                                          3125ULL,
                                          15625ULL,
                                          78125ULL,
                                          390625ULL,
                                          1953125ULL,
                                          9765625ULL,
                                          48828125ULL,
                                          244140625ULL,
                                          1220703125ULL,
                                          6103515625ULL,
                                          30517578125ULL,
                                          152587890625ULL,
                                          762939453125ULL,
                                          3814697265625ULL,
                                          19073486328125ULL,
                                          95367431640625ULL,
                                          476837158203125ULL,
                                          2384185791015625ULL,
                                          11920928955078125ULL,
                                          59604644775390625ULL,
                                          298023223876953125ULL,
                                          1490116119384765625ULL,
                                          7450580596923828125ULL};

// 10^-30 .. 10^30 as the nearest doubles.
constexpr int nearPowersOfTen = 30;
constexpr double powersOfTenNear[] = {
    1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18,
    1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
    1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,
    1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,
    1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30};

int bitLength(Wide n)
{
    const auto high = std::uint64_t(n >> 64);
    if (high)
        return 128 - __builtin_clzll(high);
    const auto low = std::uint64_t(n);
    return low ? 64 - __builtin_clzll(low) : 0;
}

// The decimal digits of a positive finite number rounded to `digits`
// significant ones: value ~ significand * 10^(exponent - digits + 1), with
// 10^(digits - 1) <= significand < 10^digits.
struct Rounded {
    std::uint64_t significand;
    int exponent;
};

// Rounds exactly: value = m 2^e, scaled by 10^s = 5^s 2^s, is the fraction
// m 5^s 2^(e+s) of two integers of at most 127 bits, whose quotient and
// remainder decide the rounding.  False where those integers would not fit
// (numbers below about 1e-22 or above 1e27), which std::to_chars then
// writes.
bool roundExactly(double value, int digits, TieRounding ties, Rounded &rounded)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biasedExponent = int(bits >> 52);
    if (biasedExponent == 0)
        return false; // subnormal, far outside the range
    const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int e = biasedExponent - 1075;
    // value >= 2^(e + 52): the decimal exponent is this floor of
    // (e + 52) log10 2 or one above it, which a look at the value decides
    // but where the powers of ten are rounded.
    int exponent = ((e + 52) * 78913) >> 18;
    if (exponent + 1 >= -nearPowersOfTen && exponent + 1 <= nearPowersOfTen &&
        value >= powersOfTenNear[exponent + 1 + nearPowersOfTen])
        ++exponent;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = digits - 1 - exponent;
        if (s > largestFivePower || s < -largestFivePower)
            return false;
        Wide numerator = m;
        Wide denominator = 1;
        if (s >= 0)
            numerator *= powersOfFive[s];
        else
            denominator = powersOfFive[-s];
        const int twos = e + s;
        if (twos >= 0) {
            if (bitLength(numerator) + twos > 127)
                return false;
            numerator <<= twos;
        } else {
            if (bitLength(denominator) - twos > 126)
                return false;
            denominator <<= -twos;
        }
        Wide quotient, remainder;
        if (s >= 0 && twos < 0) {
            quotient = numerator >> -twos;
            remainder = numerator & (denominator - 1);
        } else if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {
            quotient = std::uint64_t(numerator) / std::uint64_t(denominator);
            remainder = std::uint64_t(numerator) % std::uint64_t(denominator);
        } else {
            quotient = numerator / denominator;
            remainder = numerator % denominator;
        }
        if (quotient >= powersOfTen[digits]) {
            ++exponent;
            continue;
        }
        if (quotient < powersOfTen[digits - 1]) {
            --exponent;
            continue;
        }
        const Wide twice = remainder << 1;
        const bool odd = (quotient & 1) != 0;
        if (twice > denominator ||
            (twice == denominator && (ties == TieRounding::AwayFromZero || odd)))
            ++quotient;
        if (quotient == powersOfTen[digits]) {
            quotient = powersOfTen[digits - 1];
            ++exponent;
        }
        rounded = {std::uint64_t(quotient), exponent};
        return true;
    }
    return false;
}

char *writeExponent(char *out, int exponent)
{
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    unsigned magnitude = unsigned(exponent < 0 ? -exponent : exponent);
    if (magnitude >= 100) {
        *out++ = char('0' + magnitude / 100);
        magnitude %= 100;
    }
    *out++ = char('0' + magnitude / 10);
    *out++ = char('0' + magnitude % 10);
    return out;
}

// "00" to "99".
constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                              "34353637383940414243444546474849505152535455565758596061626364656667"
                              "6869707172737475767778798081828384858687888990919293949596979899";

// Writes the n decimal digits of value, zeros in front, n even.
void writePairs(char *out, std::uint32_t value, int n)
{
    for (int i = n - 2; i >= 0; i -= 2) {
        std::memcpy(out + i, digitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
}

// Lays the digits out as %g does: fixed for exponents -4 .. digits - 1,
// scientific otherwise, without trailing zeros.
char *writeDigits(char *out, const Rounded &rounded, int digits)
{
    // All `digits` digits, eight at a time in 32-bit arithmetic.
    char text[24] = {};
    std::uint64_t rest = rounded.significand;
    int unwritten = digits;
    while (unwritten > 8) {
        writePairs(text + unwritten - 8, std::uint32_t(rest % 100000000), 8);
        rest /= 100000000;
        unwritten -= 8;
    }
    auto head = std::uint32_t(rest);
    if (unwritten % 2) {
        writePairs(text + 1, head % powersOfTen[unwritten - 1], unwritten - 1);
        text[0] = char('0' + head / powersOfTen[unwritten - 1]);
    } else {
        writePairs(text, head, unwritten);
    }
    int length = digits;
    static const char eightZeros[8] = {'0', '0', '0', '0', '0', '0', '0', '0'};
    while (length > 8 && std::memcmp(text + length - 8, eightZeros, 8) == 0)
        length -= 8;
    while (length > 1 && text[length - 1] == '0')
        --length;

    // The text is copied whole (the out buffer has room for it) and the
    // end set after it: fewer, fixed-size moves than exact ones.
    const int exponent = rounded.exponent;
    if (exponent < -4 || exponent >= digits) {
        out[0] = text[0];
        if (length == 1)
            return writeExponent(out + 1, exponent);
        out[1] = '.';
        std::memcpy(out + 2, text + 1, sizeof text - 1);
        return writeExponent(out + length + 1, exponent);
    }
    if (exponent < 0) {
        // 0.000ddd: at most three zeros after the point.
        std::memcpy(out, "0.000", 5);
        out += 1 - exponent;
        std::memcpy(out, text, sizeof text);
        return out + length;
    }
    const int whole = exponent + 1;
    if (length <= whole) {
        std::memcpy(out, text, sizeof text);
        std::fill(out + length, out + whole, '0');
        return out + whole;
    }
    std::memcpy(out, text, sizeof text);
    out[whole] = '.';
    std::memcpy(out + whole + 1, text + whole, sizeof text - std::size_t(whole));
    return out + length + 1;
}

} // namespace

char *writeGeneralNumber(char *out, double value, int digits, TieRounding ties)
{
    Rounded rounded{};
    if (std::isfinite(value) && value != 0.0 &&
        roundExactly(std::fabs(value), digits, ties, rounded)) {
        if (std::signbit(value))
            *out++ = '-';
        return writeDigits(out, rounded, digits);
    }
    // An exact tie of `digits` digits is a multiple of a power of ten that
    // lies inside the range rounded above, so to_chars's rounding to even
    // cannot differ here.
    return std::to_chars(out, out + longestGeneralNumber, value, std::chars_format::general, digits)
        .ptr;
}
