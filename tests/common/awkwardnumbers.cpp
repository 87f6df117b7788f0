#include "awkwardnumbers.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace
{

// Either side of `value`, one step of the last bit away.
void addWithNeighbours(QVector<double> &numbers, double value)
{
    numbers << value << std::nextafter(value, -HUGE_VAL) << std::nextafter(value, HUGE_VAL);
}

} // namespace

QVector<double> awkwardNumbers()
{
    QVector<double> numbers = {std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN(),
                               HUGE_VAL,
                               0.0,
                               std::numeric_limits<double>::denorm_min(),
                               1e-320,
                               DBL_MIN,
                               DBL_MAX,
                               0.1,
                               0.15,
                               0.165,
                               60.5,
                               -23.456789,
                               999001000,
                               9007199254740993.0};
    for (int exponent = -30; exponent <= 30; ++exponent)
        addWithNeighbours(numbers, std::pow(10.0, exponent));
    // Exact ties at 6 digits (the 7th is a 5 and nothing follows), at 17,
    // and values that round up to the next power of ten.
    for (double tie : {1234565.0, 1000005.0, 9999995.0, 999999.5, 99999.95, 514682.5, 0.5, 2.5,
                       0.0001234565, 12345650000000000000.0, 123456789012345.625,
                       1.00000000000000005e20, 999999.9999999999, 9.9999950000000001e-5})
        addWithNeighbours(numbers, tie);

    std::mt19937_64 random(20);
    for (int i = 0; i < 30000; ++i) {
        const std::uint64_t bits = random();
        double value = 0;
        switch (i % 5) {
        case 0:
            std::memcpy(&value, &bits, sizeof value);
            break;
        case 1:
            value = double(bits % 100000000) * std::pow(10.0, int(random() % 50) - 25);
            break;
        case 2: // ties of 6 digits at every scale
            value = (double(bits % 9000000 + 1000000) * 10 + 5) *
                    std::pow(10.0, int(random() % 30) - 20);
            break;
        case 3: // halves and eighths
            value = (double(bits % 100000000) + 0.5) / double(1 << (random() % 20));
            break;
        default:
            value = std::ldexp(double(bits >> 11), int(random() % 300) - 150);
        }
        numbers << value;
    }
    const int count = numbers.size();
    for (int i = 0; i < count; ++i)
        numbers << -numbers[i];
    return numbers;
}
