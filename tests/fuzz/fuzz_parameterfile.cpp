// The parameter-file reader never fails, a document it refuses changes
// nothing and says why, and a document it accepts is kept whole: the
// parameters written out and read into a fresh request give the same
// document again.
#include "parameterfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents(reinterpret_cast<const char *>(data), int(size));
    SweepRequest request;
    const QByteArray before = parameterFileContents(request);
    QString error;
    if (!applyParameterFile(request, contents, &error)) {
        if (error.isEmpty() || parameterFileContents(request) != before)
            std::abort();
        return 0;
    }
    const QByteArray written = parameterFileContents(request);
    SweepRequest fresh;
    if (!applyParameterFile(fresh, written, &error) || parameterFileContents(fresh) != written)
        std::abort();
    return 0;
}
