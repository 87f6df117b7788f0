// The methods measured against the full-wave curves of bench/fidelity: written by
// test_methodbias from the stored curves (method, enclosure, curve, position m,
// full-wave and method first resonance Hz, then {mean dB, worst dB, points} below,
// around and above the first resonance).  Copy its new output here when a method
// or a curve changes.
#include "methodbias.h"

const std::vector<BiasCase> &measuredBiasCases()
{
    using namespace shielding;
    // clang-format off
    static const std::vector<BiasCase> cases = {
        {MethodIndex(0), "deep-box", "coarse, symmetric", 0.0250, 806000000, 806000000, {4.667, 6.387, 582}, {8.210, 44.802, 645}, {11.259, 11.401, 10}}, // robinson
        {MethodIndex(0), "deep-box", "coarse, symmetric", 0.2625, 806000000, 806000000, {-2.290, -3.832, 330}, {1.579, 27.254, 645}, {4.099, 4.143, 10}}, // robinson
        {MethodIndex(0), "default-box", "coarse, symmetric", 0.0750, 706000000, 707000000, {-10.170, -14.071, 502}, {-6.797, -33.539, 564}, {-8.182, -8.769, 70}}, // robinson
        {MethodIndex(0), "default-box", "coarse, symmetric", 0.1500, 706000000, 707000000, {-11.678, -15.440, 453}, {-6.339, -23.613, 565}, {-17.835, -42.101, 69}}, // robinson
        {MethodIndex(0), "default-box", "coarse, symmetric", 0.2250, 706000000, 707000000, {-11.771, -17.395, 412}, {-8.317, -33.543, 565}, {-7.317, -7.675, 70}}, // robinson
        {MethodIndex(0), "slotted-box", "coarse, symmetric", 0.0750, 626000000, 663000000, {1.810, 4.626, 438}, {5.640, 23.075, 501}, {14.815, 89.001, 498}}, // robinson
        {MethodIndex(0), "slotted-box", "coarse, symmetric", 0.1500, 626000000, 663000000, {1.558, 4.321, 438}, {5.044, 12.970, 501}, {14.404, 84.596, 498}}, // robinson
        {MethodIndex(0), "slotted-box", "coarse, symmetric", 0.2250, 626000000, 663000000, {1.129, 3.997, 438}, {5.118, 12.756, 501}, {14.833, 86.942, 498}}, // robinson
        {MethodIndex(1), "deep-box", "coarse, symmetric", 0.0250, 806000000, 968000000, {37.101, 40.185, 582}, {42.718, 62.135, 645}, {44.617, 44.806, 10}}, // shi
        {MethodIndex(1), "deep-box", "coarse, symmetric", 0.2625, 806000000, 968000000, {166.955, 175.858, 330}, {191.728, 219.192, 645}, {189.247, 189.353, 10}}, // shi
        {MethodIndex(1), "default-box", "coarse, symmetric", 0.0750, 706000000, 847000000, {37.568, 45.336, 502}, {47.981, 81.263, 564}, {54.944, 65.826, 70}}, // shi
        {MethodIndex(1), "default-box", "coarse, symmetric", 0.1500, 706000000, 847000000, {70.693, 80.713, 453}, {86.431, 117.242, 565}, {65.409, 80.220, 69}}, // shi
        {MethodIndex(1), "default-box", "coarse, symmetric", 0.2250, 706000000, 847000000, {103.390, 113.980, 412}, {126.149, 154.736, 565}, {129.018, 139.398, 70}}, // shi
        {MethodIndex(1), "slotted-box", "coarse, symmetric", 0.0750, 626000000, 729000000, {46.423, 52.162, 438}, {53.010, 68.556, 501}, {62.284, 74.917, 498}}, // shi
        {MethodIndex(1), "slotted-box", "coarse, symmetric", 0.1500, 626000000, 729000000, {79.866, 87.529, 438}, {95.027, 106.511, 501}, {94.969, 112.960, 498}}, // shi
        {MethodIndex(1), "slotted-box", "coarse, symmetric", 0.2250, 626000000, 729000000, {111.427, 120.376, 438}, {132.264, 140.733, 501}, {140.053, 148.311, 498}}, // shi
        {MethodIndex(2), "deep-box", "coarse, symmetric", 0.0250, 806000000, 968000000, {33.242, 36.312, 582}, {38.832, 58.240, 645}, {40.717, 40.906, 10}}, // poad
        {MethodIndex(2), "deep-box", "coarse, symmetric", 0.2625, 806000000, 968000000, {163.032, 171.928, 330}, {187.755, 215.184, 645}, {185.183, 185.292, 10}}, // poad
        {MethodIndex(2), "default-box", "coarse, symmetric", 0.0750, 706000000, 847000000, {25.153, 32.925, 502}, {35.574, 68.858, 564}, {42.539, 53.421, 70}}, // poad
        {MethodIndex(2), "default-box", "coarse, symmetric", 0.1500, 706000000, 847000000, {58.295, 68.315, 453}, {74.033, 104.844, 565}, {53.012, 67.823, 69}}, // poad
        {MethodIndex(2), "default-box", "coarse, symmetric", 0.2250, 706000000, 847000000, {90.976, 101.570, 412}, {113.742, 142.331, 565}, {116.614, 126.993, 70}}, // poad
        {MethodIndex(2), "slotted-box", "coarse, symmetric", 0.0750, 626000000, 789000000, {37.969, 44.432, 438}, {47.037, 62.949, 501}, {53.138, 65.931, 498}}, // poad
        {MethodIndex(2), "slotted-box", "coarse, symmetric", 0.1500, 626000000, 789000000, {72.354, 81.233, 438}, {90.058, 102.650, 501}, {85.646, 103.111, 498}}, // poad
        {MethodIndex(2), "slotted-box", "coarse, symmetric", 0.2250, 626000000, 789000000, {102.973, 112.647, 438}, {126.291, 135.164, 501}, {130.907, 139.325, 498}}, // poad
        {MethodIndex(3), "deep-box", "coarse, symmetric", 0.0250, 806000000, 807000000, {44.241, 46.388, 582}, {48.125, 70.002, 645}, {50.870, 50.962, 10}}, // vessik
        {MethodIndex(3), "deep-box", "coarse, symmetric", 0.2625, 806000000, 807000000, {37.550, 39.213, 330}, {41.513, 52.741, 645}, {43.934, 44.023, 10}}, // vessik
        {MethodIndex(3), "default-box", "coarse, symmetric", 0.0750, 706000000, 705000000, {0.831, -5.773, 502}, {6.677, 18.768, 564}, {6.694, 8.258, 70}}, // vessik
        {MethodIndex(3), "default-box", "coarse, symmetric", 0.1500, 706000000, 705000000, {-0.393, -5.929, 453}, {7.274, 24.084, 565}, {-4.550, -28.846, 69}}, // vessik
        {MethodIndex(3), "default-box", "coarse, symmetric", 0.2250, 706000000, 705000000, {-0.420, 7.749, 412}, {5.249, 12.995, 565}, {7.523, 8.474, 70}}, // vessik
        {MethodIndex(3), "off-centre-slot", "coarse, symmetric", 0.0750, 702000000, 704000000, {3.399, 4.830, 499}, {8.240, -38.182, 562}, {1.594, 2.219, 76}}, // vessik
        {MethodIndex(3), "off-centre-slot", "coarse, symmetric", 0.1500, 702000000, 704000000, {0.575, 2.323, 456}, {2.618, -35.662, 561}, {15.720, 22.289, 76}}, // vessik
        {MethodIndex(3), "off-centre-slot", "coarse, symmetric", 0.2250, 702000000, 704000000, {0.188, 2.039, 400}, {2.698, 10.183, 562}, {-6.666, -8.354, 76}}, // vessik
        {MethodIndex(3), "slotted-box", "coarse, symmetric", 0.0750, 626000000, 675000000, {8.435, 10.735, 438}, {12.367, 18.945, 501}, {24.410, 46.576, 498}}, // vessik
        {MethodIndex(3), "slotted-box", "coarse, symmetric", 0.1500, 626000000, 675000000, {8.160, 10.398, 438}, {12.019, 18.539, 501}, {23.781, 37.799, 498}}, // vessik
        {MethodIndex(3), "slotted-box", "coarse, symmetric", 0.2250, 626000000, 675000000, {7.622, 9.978, 438}, {11.919, 18.218, 501}, {24.760, 39.864, 498}}, // vessik
        {MethodIndex(4), "deep-box", "coarse, symmetric", 0.0250, 806000000, 805000000, {-3.685, -4.765, 582}, {-1.788, -40.514, 645}, {-1.868, -2.187, 10}}, // nie-waveguide
        {MethodIndex(4), "deep-box", "coarse, symmetric", 0.2625, 806000000, 805000000, {-10.829, -12.053, 330}, {-8.419, -31.272, 645}, {-9.028, -9.165, 10}}, // nie-waveguide
        {MethodIndex(4), "default-box", "coarse, symmetric", 0.0750, 706000000, 707000000, {-16.224, -20.123, 502}, {-12.886, -54.171, 564}, {-14.212, -14.818, 70}}, // nie-waveguide
        {MethodIndex(4), "default-box", "coarse, symmetric", 0.1500, 706000000, 707000000, {-17.732, -21.492, 453}, {-12.429, -28.626, 565}, {-23.864, -48.130, 69}}, // nie-waveguide
        {MethodIndex(4), "default-box", "coarse, symmetric", 0.2250, 706000000, 707000000, {-17.825, -23.448, 412}, {-14.406, -54.175, 565}, {-13.346, -13.648, 70}}, // nie-waveguide
        {MethodIndex(4), "off-centre-slot", "coarse, symmetric", 0.0750, 702000000, 701000000, {-1.752, -3.186, 499}, {4.178, 51.791, 562}, {3.084, 3.620, 76}}, // nie-waveguide
        {MethodIndex(4), "off-centre-slot", "coarse, symmetric", 0.1500, 702000000, 701000000, {-4.587, -6.177, 456}, {-1.642, 57.493, 561}, {19.111, 30.739, 76}}, // nie-waveguide
        {MethodIndex(4), "off-centre-slot", "coarse, symmetric", 0.2250, 702000000, 701000000, {-4.898, -6.404, 400}, {-1.454, -15.091, 562}, {-5.142, -6.532, 76}}, // nie-waveguide
        {MethodIndex(4), "slotted-box", "coarse, symmetric", 0.0750, 626000000, 723000000, {-6.961, -8.809, 438}, {2.581, 22.040, 501}, {-0.097, 65.025, 498}}, // nie-waveguide
        {MethodIndex(4), "slotted-box", "coarse, symmetric", 0.1500, 626000000, 723000000, {-7.213, -9.030, 438}, {1.985, 10.814, 501}, {-0.508, 37.195, 498}}, // nie-waveguide
        {MethodIndex(4), "slotted-box", "coarse, symmetric", 0.2250, 626000000, 723000000, {-7.642, -9.554, 438}, {2.060, 10.604, 501}, {-0.079, 4.875, 498}}, // nie-waveguide
        {MethodIndex(5), "array-7x3", "coarse, symmetric", 0.0750, 706000000, 706000000, {-11.289, -13.708, 502}, {-7.016, -50.335, 565}, {0.541, 6.118, 70}}, // ren
        {MethodIndex(5), "array-7x3", "coarse, symmetric", 0.1500, 706000000, 706000000, {-7.479, -9.679, 454}, {1.723, 52.036, 565}, {-23.438, -48.434, 69}}, // ren
        {MethodIndex(5), "array-7x3", "coarse, symmetric", 0.2250, 706000000, 706000000, {-6.334, -8.250, 391}, {-0.773, -35.608, 565}, {4.333, 5.563, 70}}, // ren
        {MethodIndex(5), "array-large-holes", "coarse, symmetric", 0.0750, 699000000, 701000000, {-10.301, -12.363, 492}, {-6.490, -43.788, 559}, {0.053, 6.816, 81}}, // ren
        {MethodIndex(5), "array-large-holes", "coarse, symmetric", 0.1500, 699000000, 701000000, {-5.365, -7.368, 459}, {0.847, -48.352, 559}, {-13.823, -28.019, 81}}, // ren
        {MethodIndex(5), "array-large-holes", "coarse, symmetric", 0.2250, 699000000, 701000000, {-3.486, -5.170, 414}, {-0.096, -17.638, 559}, {7.228, 29.051, 81}}, // ren
        {MethodIndex(6), "array-7x3", "coarse, symmetric", 0.0750, 706000000, 706000000, {-3.513, -5.805, 502}, {0.077, 46.332, 565}, {6.524, 12.029, 70}}, // dehkhoda
        {MethodIndex(6), "array-7x3", "coarse, symmetric", 0.1500, 706000000, 706000000, {0.300, 3.277, 454}, {8.760, 62.237, 565}, {-17.362, -42.315, 69}}, // dehkhoda
        {MethodIndex(6), "array-7x3", "coarse, symmetric", 0.2250, 706000000, 706000000, {1.429, 3.657, 391}, {6.322, -18.720, 565}, {10.236, 11.454, 70}}, // dehkhoda
        {MethodIndex(6), "array-large-holes", "coarse, symmetric", 0.0750, 699000000, 701000000, {-6.398, -7.687, 492}, {-10.363, -47.455, 559}, {-8.896, -22.786, 81}}, // dehkhoda
        {MethodIndex(6), "array-large-holes", "coarse, symmetric", 0.1500, 699000000, 701000000, {-1.434, -2.585, 459}, {-6.674, -32.162, 559}, {-19.212, -44.486, 81}}, // dehkhoda
        {MethodIndex(6), "array-large-holes", "coarse, symmetric", 0.2250, 699000000, 701000000, {0.381, 0.848, 414}, {-2.446, 29.567, 559}, {-8.687, -22.781, 81}}, // dehkhoda
        {MethodIndex(7), "array-7x3", "coarse, symmetric", 0.0750, 706000000, 706000000, {0.652, 4.700, 502}, {5.195, 51.180, 565}, {12.675, 18.358, 70}}, // nie-array
        {MethodIndex(7), "array-7x3", "coarse, symmetric", 0.1500, 706000000, 706000000, {4.487, 7.750, 454}, {13.967, 89.573, 565}, {-11.163, -36.180, 69}}, // nie-array
        {MethodIndex(7), "array-7x3", "coarse, symmetric", 0.2250, 706000000, 706000000, {5.645, 8.130, 391}, {11.483, -23.017, 565}, {16.348, 17.773, 70}}, // nie-array
        {MethodIndex(7), "array-large-holes", "coarse, symmetric", 0.0750, 699000000, 704000000, {-4.122, -6.424, 492}, {1.158, 46.378, 559}, {6.972, 14.752, 81}}, // nie-array
        {MethodIndex(7), "array-large-holes", "coarse, symmetric", 0.1500, 699000000, 704000000, {0.959, 4.115, 459}, {8.619, 55.488, 559}, {-5.617, -24.374, 81}}, // nie-array
        {MethodIndex(7), "array-large-holes", "coarse, symmetric", 0.2250, 699000000, 704000000, {2.906, 5.361, 414}, {8.157, 24.093, 559}, {11.908, 17.881, 81}}, // nie-array
    };
    // clang-format on
    return cases;
}
