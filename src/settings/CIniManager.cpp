#include "settings/CIniManager.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/AppError.h"
#include "core/Convert.h"
#include "core/SaveFailures.h"

namespace fs = std::filesystem;

namespace fw {

namespace {

// A single value reads back as at most this many characters (a 255-character buffer).
constexpr std::size_t kValueLimit = 254;
// A section listing fits in this many characters: "key=value" and a NUL per entry,
// and one more NUL at the end.
constexpr std::size_t kSectionBufferSize = 8192;
// Marks the temporary file of a save: "." + the file's name + this + a random number.
constexpr const char* kTemporaryMark = ".feltwise-save-";

enum class FileState { Missing, Unreadable, Read };

struct FileLines {
    FileState state = FileState::Missing;
    std::vector<std::string> lines;
};

enum class LineKind { Blank, Comment, Section, Entry, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string name;   // the section's name or the entry's key
    std::string value;  // the entry's value, blanks removed
};

// The whole file as lines; a line break is LF or CR LF, whichever program wrote it.
FileLines LoadLines(const std::string& path) {
    FileLines file;
    if (path.empty()) return file;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // Only a file that is not there is missing; any other failure to look at it makes
    // it unreadable, so nothing is written over what may still be on the disk.
    if (status.type() == fs::file_type::not_found) return file;
    file.state = FileState::Unreadable;
    if (ec || fs::is_directory(status)) return file;
    std::ifstream in(path, std::ios::binary);
    if (!in) return file;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return file;
    file.state = FileState::Read;

    const std::string text = content.str();
    // A file saved by a Unicode-aware editor may open with byte-order marks; they are no
    // part of the first line (and a save writes none).
    static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    std::size_t start = 0;
    while (text.compare(start, kUtf8Mark.size(), kUtf8Mark) == 0) start += kUtf8Mark.size();
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        file.lines.push_back(std::move(line));
        start = end + 1;
    }
    return file;
}

bool IsSectionLine(const std::string& line, std::string* name) {
    const std::string bare = CIniManager::StripComment(line);
    if (bare.size() < 2 || bare.front() != '[' || bare.back() != ']') return false;
    if (name) *name = bare.substr(1, bare.size() - 2);
    return true;
}

ParsedLine Parse(const std::string& line) {
    ParsedLine parsed;
    const std::string trimmed = Trim(line);
    if (trimmed.empty()) {
        parsed.kind = LineKind::Blank;
    } else if (trimmed.front() == ';') {
        parsed.kind = LineKind::Comment;
    } else if (IsSectionLine(line, &parsed.name)) {
        parsed.kind = LineKind::Section;
    } else if (const auto equals = trimmed.find('='); equals != std::string::npos) {
        parsed.name = Trim(std::string_view(trimmed).substr(0, equals));
        parsed.value = Trim(std::string_view(trimmed).substr(equals + 1));
        parsed.kind = parsed.name.empty() ? LineKind::Other : LineKind::Entry;
    }
    return parsed;
}

// The lines of one section: its header line and the line where the next section starts.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

std::vector<SectionSpan> FindSections(const std::vector<std::string>& lines, const std::string& section) {
    const std::string wanted = Trim(section);
    std::vector<SectionSpan> spans;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string name;
        if (!IsSectionLine(lines[i], &name)) continue;
        if (inside) spans.back().end = i;
        inside = EqualsIgnoreCase(name, wanted);
        if (inside) spans.push_back({i, lines.size()});
    }
    return spans;
}

struct FoundEntry {
    std::size_t line;
    ParsedLine parsed;
};

// The entries of the first section of that name, in file order.
std::vector<FoundEntry> SectionEntries(const std::vector<std::string>& lines, const std::string& section) {
    std::vector<FoundEntry> entries;
    const auto spans = FindSections(lines, section);
    if (spans.empty()) return entries;
    for (std::size_t i = spans.front().header + 1; i < spans.front().end; ++i) {
        ParsedLine parsed = Parse(lines[i]);
        if (parsed.kind == LineKind::Entry) entries.push_back({i, std::move(parsed)});
    }
    return entries;
}

const FoundEntry* FindEntry(const std::vector<FoundEntry>& entries, const std::string& key) {
    const std::string wanted = Trim(key);
    for (const auto& entry : entries)
        if (EqualsIgnoreCase(entry.parsed.name, wanted)) return &entry;
    return nullptr;
}

// What a 255-character read buffer gives back, blanks removed.
std::string ReadBack(const std::string& value) { return Trim(std::string_view(value).substr(0, kValueLimit)); }

std::string ReadValue(const std::vector<std::string>& lines, const std::string& section, const std::string& key) {
    const auto entries = SectionEntries(lines, section);
    const FoundEntry* entry = FindEntry(entries, key);
    return entry ? ReadBack(entry->parsed.value) : std::string();
}

// A key or value is written on one line: a line break inside it would start a new entry.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

bool WriteAll(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteBitsSet(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 || (info.st_mode & 0222) != 0;
}

bool Refused(const std::string& path, int error) {
    ReportSaveFailure({path, std::strerror(error)});
    return false;
}

// A name for the new text beside the file that no other write can be using.
fs::path TemporaryName(const fs::path& folder, const fs::path& target) {
    static std::mt19937_64 names{std::random_device{}()};
    return folder / ("." + target.filename().string() + kTemporaryMark + std::to_string(names()));
}

// Replaces the file as a whole: the new text goes into a file beside it, reaches the
// disk, and then takes the old one's place, so a crash leaves either the old file or
// the new one. A write the system refuses leaves the file as it was, is reported, and
// answers false. A file made read-only is refused too, although the folder would let
// the rename replace it.
bool ReplaceFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const auto& line : lines) content += line + "\r\n";

    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(target, ec)) {
        target = fs::canonical(target, ec);
        if (ec) return Refused(path, ec.value());
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return Refused(path, errno);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // The write bits say what the player meant, also for an administrator, whom the
    // system would let write anyway.
    if (exists && (!WriteBitsSet(target) || ::access(target.c_str(), W_OK) != 0)) return Refused(path, EACCES);
    if (!WriteBitsSet(folder)) return Refused(path, EACCES);
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = TemporaryName(folder, target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Refused(path, errno);
    if (exists) ::fchmod(fd, existing.st_mode & 07777);
    int error = 0;
    if (!WriteAll(fd, content) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return Refused(path, error);
    }
    SyncFolder(folder);
    return true;
}

// Where a new key goes: after the section's last line that holds something.
std::size_t EndOfContent(const std::vector<std::string>& lines, const SectionSpan& span) {
    std::size_t insertAt = span.header + 1;
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const LineKind kind = Parse(lines[i]).kind;
        if (kind != LineKind::Blank && kind != LineKind::Comment) insertAt = i + 1;
    }
    return insertAt;
}

// Writes one entry into the lines: in place when the key exists, else at the end of its
// section, else in a new section at the end.
void SetEntry(std::vector<std::string>& lines, const std::string& theSection, const std::string& theKey,
              const std::string& theValue) {
    const std::string key = Trim(OneLine(theKey));
    const std::string value = OneLine(theValue);
    const auto spans = FindSections(lines, theSection);
    if (spans.empty()) {
        lines.push_back("[" + Trim(OneLine(theSection)) + "]");
        lines.push_back(key + "=" + value);
        return;
    }
    const auto entries = SectionEntries(lines, theSection);
    if (const FoundEntry* entry = FindEntry(entries, key)) {
        // The key keeps the spelling the file already has.
        lines[entry->line] = entry->parsed.name + "=" + value;
        return;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(EndOfContent(lines, spans.front())), key + "=" + value);
}

bool IsOneOf(const std::string& word, std::initializer_list<std::string_view> words) {
    for (auto candidate : words)
        if (word == candidate) return true;
    return false;
}

}  // namespace

void CIniManager::Init(const std::string& theInifile) { iniFile_ = theInifile; }

std::string CIniManager::GetSetting(const std::string& theSection, const std::string& theKey,
                                    const std::optional<std::string>& theDefault) const {
    const FileLines file = LoadLines(iniFile_);
    std::string value = ReadValue(file.lines, theSection, theKey);
    if (value.empty() && theDefault) return *theDefault;
    return value;
}

bool CIniManager::SaveSetting(const std::string& theSection, const std::string& theKey,
                              const std::string& theValue) const {
    return SaveSettings(theSection, {{theKey, theValue}});
}

bool CIniManager::SaveSettings(const std::string& theSection, const std::vector<IniEntry>& theEntries) const {
    if (iniFile_.empty()) return false;
    FileLines file = LoadLines(iniFile_);
    if (file.state == FileState::Unreadable) {
        ReportSaveFailure({iniFile_, "the file cannot be read, so it is left as it is"});
        return false;
    }
    for (const auto& [key, value] : theEntries) SetEntry(file.lines, theSection, key, value);
    return ReplaceFile(iniFile_, file.lines);
}

bool CIniManager::ReplaceSection(const std::string& theSection, const std::vector<IniEntry>& theEntries) const {
    if (iniFile_.empty()) return false;
    FileLines file = LoadLines(iniFile_);
    if (file.state == FileState::Unreadable) {
        ReportSaveFailure({iniFile_, "the file cannot be read, so it is left as it is"});
        return false;
    }
    auto& lines = file.lines;
    const auto spans = FindSections(lines, theSection);
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                    lines.begin() + static_cast<std::ptrdiff_t>(span->end));
    lines.push_back("[" + Trim(OneLine(theSection)) + "]");
    for (const auto& [key, value] : theEntries) lines.push_back(Trim(OneLine(key)) + "=" + OneLine(value));
    return ReplaceFile(iniFile_, lines);
}

bool CIniManager::GetTrueFalseSetting(const std::string& theSection, const std::string& theKey,
                                      std::optional<bool> theDefault) const {
    const FileLines file = LoadLines(iniFile_);
    const std::string word = ToUpper(ReadValue(file.lines, theSection, theKey));
    if (word.empty()) return theDefault.value_or(false);
    return IsOneOf(word, {"YES", "Y", "TRUE", "T", "ON", "1", "-1"});
}

bool CIniManager::SaveTrueFalseSetting(const std::string& theSection, const std::string& theKey, bool boolValue) const {
    return SaveSetting(theSection, theKey, boolValue ? "TRUE" : "FALSE");
}

int CIniManager::GetSectionEntries(const std::string& theSection, std::vector<IniEntry>& theArray) const {
    const FileLines file = LoadLines(iniFile_);
    const auto entries = SectionEntries(file.lines, theSection);

    std::vector<IniEntry> listed;
    std::size_t used = 1;  // the listing's closing NUL
    for (const auto& entry : entries) {
        const std::size_t size = entry.parsed.name.size() + 1 + entry.parsed.value.size() + 1;
        if (used + size > kSectionBufferSize) break;
        used += size;
        const FoundEntry* first = FindEntry(entries, entry.parsed.name);
        const std::string value = ReadBack(first->parsed.value);
        listed.emplace_back(entry.parsed.name, value.empty() ? BoolText(true) : value);
    }
    if (listed.empty()) return 0;
    theArray = std::move(listed);
    return static_cast<int>(theArray.size());
}

bool CIniManager::SectExist(const std::string& theSection) const {
    const FileLines file = LoadLines(iniFile_);
    if (file.state == FileState::Missing) throw AppError(kFileNotFound);
    if (file.state == FileState::Unreadable) throw AppError(kPathFileAccessError);
    const std::string wanted = ToUpper(theSection);
    for (const auto& line : file.lines) {
        std::string name;
        if (IsSectionLine(line, &name) && ToUpper(name) == wanted) return true;
    }
    return false;
}

bool CIniManager::DeleteSetting(const std::string& theSection, const std::string& theKey) const {
    FileLines file = LoadLines(iniFile_);
    if (file.state != FileState::Read) return file.state == FileState::Missing;
    auto& lines = file.lines;
    const std::string wanted = Trim(theKey);
    bool changed = false;
    // Every section of that name loses the key, so no older copy shows through.
    const auto spans = FindSections(lines, theSection);
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        for (std::size_t i = span->end; i-- > span->header + 1;) {
            const ParsedLine parsed = Parse(lines[i]);
            if (parsed.kind == LineKind::Entry && EqualsIgnoreCase(parsed.name, wanted)) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return !changed || ReplaceFile(iniFile_, lines);
}

bool CIniManager::DeleteSection(const std::string& theSection) const {
    FileLines file = LoadLines(iniFile_);
    if (file.state != FileState::Read) return file.state == FileState::Missing;
    auto& lines = file.lines;
    const auto spans = FindSections(lines, theSection);
    if (spans.empty()) return true;
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                    lines.begin() + static_cast<std::ptrdiff_t>(span->end));
    return ReplaceFile(iniFile_, lines);
}

void CIniManager::RemoveStaleTemporaryFiles(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 1 && name.front() == '.' && name.find(kTemporaryMark) != std::string::npos) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

std::string CIniManager::StripComment(const std::string& StrIn) {
    return Trim(std::string_view(StrIn).substr(0, StrIn.find(';')));
}

}  // namespace fw
