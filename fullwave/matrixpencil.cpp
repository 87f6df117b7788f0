#include "matrixpencil.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fullwave
{

namespace
{

using ComplexMatrix = Eigen::MatrixXcd;
using ComplexVector = Eigen::VectorXcd;

const std::size_t fewestSamples = 12;
const double twoPi = 2.0 * M_PI;

// The model order: singular values above the noise plateau by the rules'
// factor and above the rules' fraction of the largest.
int modelOrder(const Eigen::VectorXd &singular, const PencilRules &rules)
{
    const Eigen::Index count = singular.size();
    std::vector<double> lowerHalf(singular.data() + count / 2, singular.data() + count);
    std::nth_element(lowerHalf.begin(), lowerHalf.begin() + lowerHalf.size() / 2, lowerHalf.end());
    const double plateau = lowerHalf[lowerHalf.size() / 2];
    const double threshold = std::max(rules.aboveNoise * plateau, rules.belowLargest * singular[0]);
    int order = 0;
    while (order < count && singular[order] > threshold)
        ++order;
    return order;
}

// Least-squares amplitudes of the poles over the samples.
ComplexVector amplitudesOf(const std::vector<std::complex<double>> &poles,
                           const std::vector<double> &samples)
{
    const Eigen::Index n = Eigen::Index(samples.size());
    ComplexMatrix vandermonde(n, Eigen::Index(poles.size()));
    for (Eigen::Index i = 0; i < Eigen::Index(poles.size()); ++i) {
        std::complex<double> power = 1.0;
        for (Eigen::Index row = 0; row < n; ++row) {
            vandermonde(row, i) = power;
            power *= poles[std::size_t(i)];
        }
    }
    ComplexVector y(n);
    for (Eigen::Index row = 0; row < n; ++row)
        y[row] = samples[std::size_t(row)];
    return vandermonde.colPivHouseholderQr().solve(y);
}

} // namespace

double DampedExponentials::at(double n) const
{
    double sum = 0.0;
    for (std::size_t i = 0; i < poles.size(); ++i)
        sum += std::real(amplitudes[i] * std::pow(poles[i], n));
    return sum;
}

double DampedExponentials::frequencyOf(std::size_t i) const
{
    return std::fabs(std::arg(poles[i])) / (twoPi * step);
}

PencilFit fitMatrixPencil(const std::vector<double> &samples, double step, const PencilRules &rules)
{
    PencilFit fit;
    fit.model.step = step;
    const std::size_t n = samples.size();
    const double energy =
        std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0));
    if (n < fewestSamples || !(energy > 0.0))
        return fit;
    // Hua and Sarkar find the variance of the poles least for L between
    // N/3 and N/2.
    const Eigen::Index pencil = Eigen::Index(n / 3);
    const Eigen::Index rows = Eigen::Index(n) - pencil;
    Eigen::MatrixXd hankel(rows, pencil + 1);
    for (Eigen::Index i = 0; i < rows; ++i) {
        for (Eigen::Index j = 0; j <= pencil; ++j)
            hankel(i, j) = samples[std::size_t(i + j)];
    }
    const Eigen::BDCSVD<Eigen::MatrixXd> svd(hankel, Eigen::ComputeThinV);
    const int order = modelOrder(svd.singularValues(), rules);
    fit.singularValuesKept = order;
    if (order == 0)
        return fit;
    // V' (the kept right singular vectors, as rows of L + 1 entries): V1'
    // without its last row, V2' without its first.
    const Eigen::MatrixXd kept = svd.matrixV().leftCols(order);
    const Eigen::MatrixXd v1 = kept.topRows(pencil);
    const Eigen::MatrixXd v2 = kept.bottomRows(pencil);
    const Eigen::MatrixXd pencilMatrix = v1.completeOrthogonalDecomposition().solve(v2);
    const Eigen::EigenSolver<Eigen::MatrixXd> eigen(pencilMatrix, false);
    std::vector<std::complex<double>> poles;
    for (Eigen::Index i = 0; i < eigen.eigenvalues().size(); ++i) {
        const std::complex<double> z = eigen.eigenvalues()[i];
        const double frequency = std::fabs(std::arg(z)) / (twoPi * step);
        if (std::abs(z) < 1.0 && frequency <= rules.highestFrequency)
            poles.push_back(z);
    }
    // A fixed order of the poles, so that the same samples give the same
    // sums to the last bit.
    std::sort(poles.begin(), poles.end(), [](std::complex<double> a, std::complex<double> b) {
        return std::arg(a) != std::arg(b) ? std::arg(a) < std::arg(b) : std::abs(a) < std::abs(b);
    });
    if (poles.empty())
        return fit;
    const ComplexVector amplitudes = amplitudesOf(poles, samples);
    fit.model.poles = poles;
    fit.model.amplitudes.assign(amplitudes.data(), amplitudes.data() + amplitudes.size());
    double misfit = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double difference = samples[i] - fit.model.at(double(i));
        misfit += difference * difference;
    }
    fit.residual = std::sqrt(misfit) / energy;
    return fit;
}

} // namespace fullwave
