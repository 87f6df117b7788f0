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
        {MethodIndex(0), "deep-box", "fine, symmetric", 0.0250, 806000000, 806000000, {4.868, 6.594, 595}, {8.270, 46.093, 644}, {11.083, 11.258, 10}}, // robinson
        {MethodIndex(0), "deep-box", "fine, symmetric", 0.2625, 806000000, 806000000, {-2.655, -3.793, 276}, {0.719, 24.026, 645}, {2.532, 2.537, 10}}, // robinson
        {MethodIndex(0), "default-box", "fine, symmetric", 0.0750, 706000000, 707000000, {-10.053, -27.546, 511}, {-8.479, -44.236, 564}, {-12.159, -13.856, 70}}, // robinson
        {MethodIndex(0), "default-box", "fine, symmetric", 0.1500, 706000000, 707000000, {-10.262, -30.850, 504}, {-9.113, -24.643, 565}, {-20.800, -40.650, 68}}, // robinson
        {MethodIndex(0), "default-box", "fine, symmetric", 0.2250, 706000000, 707000000, {-5.575, -27.659, 503}, {-11.193, -34.469, 565}, {-10.145, -10.408, 70}}, // robinson
        {MethodIndex(0), "slotted-box", "fine, symmetric", 0.0750, 625000000, 663000000, {2.613, 5.265, 450}, {6.202, 45.505, 500}, {15.059, 96.899, 500}}, // robinson
        {MethodIndex(0), "slotted-box", "fine, symmetric", 0.1500, 625000000, 663000000, {1.321, 4.298, 450}, {5.246, 13.164, 500}, {14.075, 84.482, 500}}, // robinson
        {MethodIndex(0), "slotted-box", "fine, symmetric", 0.2250, 625000000, 663000000, {0.728, 3.787, 450}, {4.961, 12.730, 500}, {14.964, 87.348, 500}}, // robinson
        {MethodIndex(1), "deep-box", "fine, symmetric", 0.0250, 806000000, 968000000, {37.263, 40.392, 595}, {42.775, 65.576, 644}, {44.441, 44.597, 10}}, // shi
        {MethodIndex(1), "deep-box", "fine, symmetric", 0.2625, 806000000, 968000000, {167.441, 175.193, 276}, {190.869, 223.529, 645}, {187.680, 187.824, 10}}, // shi
        {MethodIndex(1), "default-box", "fine, symmetric", 0.0750, 706000000, 847000000, {37.556, 45.370, 511}, {46.280, 80.218, 564}, {50.966, 62.832, 70}}, // shi
        {MethodIndex(1), "default-box", "fine, symmetric", 0.1500, 706000000, 847000000, {71.388, 83.254, 504}, {83.657, 116.196, 565}, {62.444, 78.845, 68}}, // shi
        {MethodIndex(1), "default-box", "fine, symmetric", 0.2250, 706000000, 847000000, {108.229, 126.138, 503}, {123.273, 153.707, 565}, {126.191, 136.659, 70}}, // shi
        {MethodIndex(1), "slotted-box", "fine, symmetric", 0.0750, 625000000, 729000000, {47.179, 52.771, 450}, {53.564, 68.850, 500}, {62.537, 76.954, 500}}, // shi
        {MethodIndex(1), "slotted-box", "fine, symmetric", 0.1500, 625000000, 729000000, {79.547, 87.461, 450}, {95.251, 106.677, 500}, {94.642, 112.803, 500}}, // shi
        {MethodIndex(1), "slotted-box", "fine, symmetric", 0.2250, 625000000, 729000000, {110.924, 120.113, 450}, {132.089, 140.676, 500}, {140.188, 148.446, 500}}, // shi
        {MethodIndex(2), "deep-box", "fine, symmetric", 0.0250, 806000000, 968000000, {33.404, 36.519, 595}, {38.889, 61.681, 644}, {40.541, 40.697, 10}}, // poad
        {MethodIndex(2), "deep-box", "fine, symmetric", 0.2625, 806000000, 968000000, {163.517, 171.263, 276}, {186.895, 219.521, 645}, {183.616, 183.763, 10}}, // poad
        {MethodIndex(2), "default-box", "fine, symmetric", 0.0750, 706000000, 847000000, {25.141, 32.941, 511}, {33.872, 67.812, 564}, {38.562, 50.427, 70}}, // poad
        {MethodIndex(2), "default-box", "fine, symmetric", 0.1500, 706000000, 847000000, {58.990, 70.863, 504}, {71.259, 103.798, 565}, {50.047, 66.448, 68}}, // poad
        {MethodIndex(2), "default-box", "fine, symmetric", 0.2250, 706000000, 847000000, {95.814, 113.711, 503}, {110.866, 141.302, 565}, {113.786, 124.254, 70}}, // poad
        {MethodIndex(2), "slotted-box", "fine, symmetric", 0.0750, 625000000, 789000000, {38.724, 45.032, 450}, {47.596, 63.228, 500}, {53.395, 67.287, 500}}, // poad
        {MethodIndex(2), "slotted-box", "fine, symmetric", 0.1500, 625000000, 789000000, {72.018, 81.153, 450}, {90.292, 102.801, 500}, {85.323, 102.954, 500}}, // poad
        {MethodIndex(2), "slotted-box", "fine, symmetric", 0.2250, 625000000, 789000000, {102.468, 112.374, 450}, {126.121, 135.093, 500}, {131.046, 139.461, 500}}, // poad
        {MethodIndex(3), "deep-box", "fine, symmetric", 0.0250, 806000000, 807000000, {44.411, 46.595, 595}, {48.187, 71.312, 644}, {50.694, 50.819, 10}}, // vessik
        {MethodIndex(3), "deep-box", "fine, symmetric", 0.2625, 806000000, 807000000, {37.215, 38.548, 276}, {40.654, 54.723, 645}, {42.367, 42.417, 10}}, // vessik
        {MethodIndex(3), "default-box", "fine, symmetric", 0.0750, 706000000, 705000000, {0.851, -17.130, 511}, {4.997, -30.122, 564}, {2.716, 5.264, 70}}, // vessik
        {MethodIndex(3), "default-box", "fine, symmetric", 0.1500, 706000000, 705000000, {0.633, -19.491, 504}, {4.500, 23.098, 565}, {-7.517, -27.282, 68}}, // vessik
        {MethodIndex(3), "default-box", "fine, symmetric", 0.2250, 706000000, 705000000, {5.198, 26.793, 503}, {2.373, 11.697, 565}, {4.695, 5.735, 70}}, // vessik
        {MethodIndex(3), "off-centre-slot", "fine, symmetric", 0.0750, 702000000, 704000000, {3.241, 4.710, 510}, {8.091, -35.593, 562}, {1.299, 1.997, 76}}, // vessik
        {MethodIndex(3), "off-centre-slot", "fine, symmetric", 0.1500, 702000000, 704000000, {-0.524, -2.089, 393}, {2.087, -32.665, 561}, {13.216, 19.724, 76}}, // vessik
        {MethodIndex(3), "off-centre-slot", "fine, symmetric", 0.2250, 702000000, 704000000, {-1.364, -2.411, 342}, {1.881, 11.303, 562}, {-5.400, -7.197, 76}}, // vessik
        {MethodIndex(3), "slotted-box", "fine, symmetric", 0.0750, 625000000, 675000000, {9.241, 11.378, 450}, {12.922, 34.678, 500}, {24.648, 56.292, 500}}, // vessik
        {MethodIndex(3), "slotted-box", "fine, symmetric", 0.1500, 625000000, 675000000, {7.925, 10.379, 450}, {12.213, 18.733, 500}, {23.450, 37.635, 500}}, // vessik
        {MethodIndex(3), "slotted-box", "fine, symmetric", 0.2250, 625000000, 675000000, {7.222, 9.772, 450}, {11.753, 18.192, 500}, {24.885, 40.244, 500}}, // vessik
        {MethodIndex(4), "deep-box", "fine, symmetric", 0.0250, 806000000, 805000000, {-3.477, -4.601, 595}, {-1.734, -50.438, 644}, {-2.044, -2.396, 10}}, // nie-waveguide
        {MethodIndex(4), "deep-box", "fine, symmetric", 0.2625, 806000000, 805000000, {-11.249, -12.094, 276}, {-9.279, -20.982, 645}, {-10.595, -10.771, 10}}, // nie-waveguide
        {MethodIndex(4), "default-box", "fine, symmetric", 0.0750, 706000000, 707000000, {-16.107, -33.598, 511}, {-14.568, -55.122, 564}, {-18.189, -19.905, 70}}, // nie-waveguide
        {MethodIndex(4), "default-box", "fine, symmetric", 0.1500, 706000000, 707000000, {-16.315, -36.903, 504}, {-15.202, -29.656, 565}, {-26.829, -46.684, 68}}, // nie-waveguide
        {MethodIndex(4), "default-box", "fine, symmetric", 0.2250, 706000000, 707000000, {-11.629, -33.713, 503}, {-17.282, -55.101, 565}, {-16.174, -16.374, 70}}, // nie-waveguide
        {MethodIndex(4), "off-centre-slot", "fine, symmetric", 0.0750, 702000000, 701000000, {-1.896, -3.365, 510}, {4.029, 51.957, 562}, {2.789, 3.422, 76}}, // nie-waveguide
        {MethodIndex(4), "off-centre-slot", "fine, symmetric", 0.1500, 702000000, 701000000, {-5.709, -7.202, 393}, {-2.172, 57.373, 561}, {16.607, 28.174, 76}}, // nie-waveguide
        {MethodIndex(4), "off-centre-slot", "fine, symmetric", 0.2250, 702000000, 701000000, {-6.457, -7.512, 342}, {-2.270, -12.944, 562}, {-3.877, -5.637, 76}}, // nie-waveguide
        {MethodIndex(4), "slotted-box", "fine, symmetric", 0.0750, 625000000, 723000000, {-6.152, -7.870, 450}, {3.146, 44.470, 500}, {0.180, 73.867, 500}}, // nie-waveguide
        {MethodIndex(4), "slotted-box", "fine, symmetric", 0.1500, 625000000, 723000000, {-7.445, -9.319, 450}, {2.190, 10.980, 500}, {-0.804, -16.125, 500}}, // nie-waveguide
        {MethodIndex(4), "slotted-box", "fine, symmetric", 0.2250, 625000000, 723000000, {-8.038, -9.971, 450}, {1.905, 10.550, 500}, {0.086, 5.033, 500}}, // nie-waveguide
        {MethodIndex(5), "array-7x3", "fine, symmetric", 0.0750, 706000000, 706000000, {-13.064, -16.582, 483}, {-9.058, -39.402, 563}, {-2.959, -6.076, 70}}, // ren
        {MethodIndex(5), "array-7x3", "fine, symmetric", 0.1500, 706000000, 706000000, {-9.942, -13.333, 397}, {-0.940, 49.398, 565}, {-25.936, -43.633, 67}}, // ren
        {MethodIndex(5), "array-7x3", "fine, symmetric", 0.2250, 706000000, 706000000, {-8.878, -11.212, 334}, {-3.563, -32.661, 565}, {1.554, 2.780, 70}}, // ren
        {MethodIndex(5), "array-large-holes", "fine, symmetric", 0.0750, 702000000, 701000000, {-9.514, -11.514, 491}, {-5.741, -41.510, 562}, {0.855, 6.995, 76}}, // ren
        {MethodIndex(5), "array-large-holes", "fine, symmetric", 0.1500, 702000000, 701000000, {-5.285, -7.230, 395}, {3.530, 37.996, 562}, {-23.342, -42.869, 73}}, // ren
        {MethodIndex(5), "array-large-holes", "fine, symmetric", 0.2250, 702000000, 701000000, {-4.097, -5.584, 350}, {-0.005, 30.010, 562}, {7.262, 13.821, 76}}, // ren
        {MethodIndex(6), "array-7x3", "fine, symmetric", 0.0750, 706000000, 706000000, {-5.293, -8.681, 483}, {-1.965, 40.248, 563}, {3.024, 7.890, 70}}, // dehkhoda
        {MethodIndex(6), "array-7x3", "fine, symmetric", 0.1500, 706000000, 706000000, {-2.182, -5.448, 397}, {6.097, 59.597, 565}, {-19.860, -37.529, 67}}, // dehkhoda
        {MethodIndex(6), "array-7x3", "fine, symmetric", 0.2250, 706000000, 706000000, {-1.135, -3.384, 334}, {3.532, -16.912, 565}, {7.457, 8.671, 70}}, // dehkhoda
        {MethodIndex(6), "array-large-holes", "fine, symmetric", 0.0750, 702000000, 701000000, {-5.623, -6.829, 491}, {-9.687, -44.773, 562}, {-8.047, -22.152, 76}}, // dehkhoda
        {MethodIndex(6), "array-large-holes", "fine, symmetric", 0.1500, 702000000, 701000000, {-1.498, -2.556, 395}, {-4.073, -40.557, 562}, {-28.227, -48.595, 73}}, // dehkhoda
        {MethodIndex(6), "array-large-holes", "fine, symmetric", 0.2250, 702000000, 701000000, {-0.391, -1.008, 350}, {-2.607, 31.831, 562}, {-7.808, -21.911, 76}}, // dehkhoda
        {MethodIndex(7), "array-7x3", "fine, symmetric", 0.0750, 706000000, 706000000, {-1.121, -4.681, 483}, {3.154, 45.096, 563}, {9.175, 14.219, 70}}, // nie-array
        {MethodIndex(7), "array-7x3", "fine, symmetric", 0.1500, 706000000, 706000000, {2.030, 4.963, 397}, {11.304, 86.933, 565}, {-13.660, -31.359, 67}}, // nie-array
        {MethodIndex(7), "array-7x3", "fine, symmetric", 0.2250, 706000000, 706000000, {3.107, 7.465, 334}, {8.693, -21.209, 565}, {13.569, 14.990, 70}}, // nie-array
        {MethodIndex(7), "array-large-holes", "fine, symmetric", 0.0750, 702000000, 704000000, {-3.331, -5.578, 491}, {1.873, 46.269, 562}, {8.006, 14.931, 76}}, // nie-array
        {MethodIndex(7), "array-large-holes", "fine, symmetric", 0.1500, 702000000, 704000000, {1.085, 4.200, 395}, {11.281, 58.693, 562}, {-14.933, -34.499, 73}}, // nie-array
        {MethodIndex(7), "array-large-holes", "fine, symmetric", 0.2250, 702000000, 704000000, {2.347, 4.680, 350}, {8.115, 25.061, 562}, {12.729, 14.502, 76}}, // nie-array
    };
    // clang-format on
    return cases;
}
