// The parameter-file reader never fails, a document it refuses changes
// nothing and says why, and a document it accepts is kept whole: the
// controller's parameters written out and read into a fresh controller give
// the same document again.
#include "parameterfile.h"
#include "sweepcontroller.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents(reinterpret_cast<const char *>(data), int(size));
    SweepController controller;
    const QByteArray before = parameterFileContents(controller);
    QString error;
    if (!applyParameterFile(controller, contents, &error)) {
        if (error.isEmpty() || parameterFileContents(controller) != before)
            std::abort();
        return 0;
    }
    const QByteArray written = parameterFileContents(controller);
    SweepController fresh;
    if (!applyParameterFile(fresh, written, &error) || parameterFileContents(fresh) != written)
        std::abort();
    return 0;
}
