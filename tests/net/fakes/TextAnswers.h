#pragma once

#include <string>
#include <vector>

namespace Telk::Test {

// The text protocol's answers in what a client received, in order: they
// come without end marks, each a status word and a comma, the command's
// name and its values, up to the next status word and comma.
inline std::vector<std::string> textAnswers(const std::string& got)
{
    static const std::vector<std::string> kStatuses = {"InvalidOperation,", "InvalidValue,", "Unimplemented,",
                                                       "Unknown,",          "Error,",        "Ok,"};
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (const std::string& status : kStatuses) {
            if (got.compare(i, status.size(), status) == 0) {
                starts.push_back(i);
                i += status.size() - 1;
                break;
            }
        }
    }
    std::vector<std::string> answers;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : got.size();
        answers.push_back(got.substr(starts[k], end - starts[k]));
    }
    return answers;
}

}  // namespace Telk::Test
