// libFuzzer entry: arbitrary answers for the answer parser (see AnswerParserFuzz.h).

#include "AnswerParserFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AnswerParserFuzz::run(data, size);
    return 0;
}
