// libFuzzer entry: arbitrary answers for the answer analysers (see AnalysersFuzz.h).

#include "AnalysersFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AnalysersFuzz::run(data, size);
    return 0;
}
