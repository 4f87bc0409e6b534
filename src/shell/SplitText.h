#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// Cuts text at every occurrence of the delimiter and answers the number of parts.
// "a||b" gives a, "", b; "a|" gives a, ""; an empty text gives 0 and leaves parts
// as it was. Otherwise parts is resized to exactly the parts found. An empty
// delimiter finds nothing, so the whole text is the one part.
std::int16_t SplitText(const std::string& text, const std::string& delimiter, std::vector<std::string>& parts);

// The text up to its first "|": what the message box shows of a message whose
// alternative wordings are meant for the character.
std::string FirstAlternative(const std::string& text);

}  // namespace fw
