/*
 * Checks a 3MF package (a ZIP archive of XML parts) before lib3mf reads it, and builds repaired
 * copies of it. inspect opens the archive and refuses it when the declared entry sizes add up past
 * a cap. readRelationships then finds every relationship whose target part is absent, records it
 * in m_missing, and keeps a rewritten relationship part in m_rewrites. scanModels builds the
 * object and component graph from every .model part and measures the placements and nesting
 * reached from the root model's build items. repaired and withoutMissingParts rely on the
 * m_rewrites that inspect leaves, and those hold pointers into the open archive's entries, so
 * inspect must run first. During inspection, parts are streamed through a TagScanner, so no model
 * part is held whole.
 */
#include "graph/src/_3mfPackage.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace graph {

namespace {

// Where a package's model part is named, and the part a reader falls back to.
constexpr const char* kModelRelationship = "/3dmodel";
// Used when the package-level relationships name no model part.
constexpr const char* kDefaultModel = "3D/3dmodel.model";
// Where PrusaSlicer keeps what each volume of an object is.
constexpr const char* kSlicerVolumes = "Metadata/Slic3r_PE_model.config";
// Relationship parts are a few hundred bytes; anything far beyond is no package.
constexpr uint64_t kMaxRelationshipBytes = 16u << 20;
// The longest tag kept whole; a longer one among the tags read is refused.
constexpr size_t kMaxTagBytes = 1u << 20;
// What all parts of a package may inflate to together. A model of tens of
// millions of triangles stays below it; a ZIP bomb, which declares far more
// in a small file (with ZIP64 up to 2^64 bytes, or one part's bytes listed
// many times over), does not.
constexpr uint64_t kMaxInflatedBytes = 4ull << 30;

std::string lower(std::string s) {
    // Each byte goes through unsigned char because std::tolower on a negative char value is
    // undefined. Lowering keeps the length, so positions found in a lowered name hold in the
    // original.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isSpace(char c) {
    // Only XML's four whitespace characters, independent of locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One element tag: its local name (the part after a namespace prefix),
// whether it closes an element or is empty, and its attribute text.
struct Tag {
    std::string name;
    bool closing = false;
    bool empty = false;
    std::string attributes;
};

// The value of the attribute with that local name, as written (entities are
// not expanded: the values read here are numbers and part names).
bool attribute(const std::string& text, const char* wanted, std::string& value) {
    // Walks the name="value" pairs from left to right and drops any prefix, so "p:path" matches
    // "path". The first match wins. A malformed pair ends the search with false, even when the
    // wanted name comes later. Example: in ` id="3" p:path='/3D/a.model'`, looking for "path"
    // skips id and yields "/3D/a.model".
    size_t i = 0;
    const size_t wantedLength = std::strlen(wanted);
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        const size_t nameBegin = i;
        while (i < text.size() && text[i] != '=' && !isSpace(text[i])) {
            ++i;
        }
        size_t localBegin = nameBegin;
        // The last colon decides, so only the local name after it is compared.
        for (size_t k = nameBegin; k < i; ++k) {
            if (text[k] == ':') {
                localBegin = k + 1;
            }
        }
        const bool match =
            i - localBegin == wantedLength && text.compare(localBegin, wantedLength, wanted) == 0;
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        // A name without '=' cannot be stepped over, so the search gives up.
        if (i >= text.size() || text[i] != '=') {
            return false;
        }
        ++i;
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) {
            return false;
        }
        const char quote = text[i++];
        // The value ends at the same quote kind it began with, so it may contain the other kind.
        const size_t end = text.find(quote, i);
        if (end == std::string::npos) {
            return false;
        }
        if (match) {
            value = text.substr(i, end - i);
            return true;
        }
        i = end + 1;
    }
    return false;
}

// Finds the element tags of XML fed in pieces, skipping comments, character
// data, processing instructions and declarations, and hands on the tags whose
// local name `wanted` accepts. Text between tags is passed over with memchr;
// each tag costs its length once.
class TagScanner {
public:
    using Wanted = std::function<bool(const std::string&)>;
    using Handler = std::function<void(const Tag&)>;

    // State lives in the members, so a tag, comment or section split across two fed pieces carries
    // on in the next call.
    TagScanner(Wanted wanted, Handler handler)
        : m_wanted(std::move(wanted)), m_handler(std::move(handler)) {}

    // False once a wanted tag is longer than any sane one.
    bool feed(const char* data, size_t size) {
        size_t i = 0;
        while (i < size) {
            switch (m_state) {
            case Text: {
                // In Text, everything up to the next '<' is skipped. When there is none, the rest
                // of the piece is text and the state stays Text.
                const void* open = std::memchr(data + i, '<', size - i);
                if (!open) {
                    return true;
                }
                i = static_cast<size_t>(static_cast<const char*>(open) - data) + 1;
                m_head.clear();
                m_state = Open;
                break;
            }
            case Open:
                // Markup that is not an element shows in its first characters.
                if (m_head.empty() && data[i] != '?' && data[i] != '!') {
                    m_tag.clear();
                    m_state = Element;
                    break;
                }
                m_head += data[i++];
                if (m_head[0] == '?') {
                    m_state = Instruction;
                } else if (m_head == "!--") {
                    m_state = Comment;
                } else if (m_head == "![CDATA[") {
                    m_state = CharacterData;
                } else if (std::strncmp(m_head.c_str(), "!--", m_head.size()) != 0 &&
                           std::strncmp(m_head.c_str(), "![CDATA[", m_head.size()) != 0) {
                    // m_head is judged once it stops being a prefix of "!--" and "![CDATA[".
                    // Example: "<!D" leaves both, so it is a declaration, while "<!-" waits for
                    // one more character.
                    m_state = Declaration;
                }
                // Cleared so the dashes of "<!--" itself cannot close the comment, as in "<!-->".
                m_last[0] = m_last[1] = 0;
                break;
            case Element: {
                const void* close = std::memchr(data + i, '>', size - i);
                const size_t end =
                    close ? static_cast<size_t>(static_cast<const char*>(close) - data) : size;
                // An overlong tag keeps only kMaxTagBytes + 1 bytes, so memory stays bounded while
                // its size still marks it as too long. element() refuses it only if its name is
                // wanted.
                if (m_tag.size() + (end - i) > kMaxTagBytes) {
                    m_tag.resize(kMaxTagBytes + 1); // too long to be one we read
                } else {
                    m_tag.append(data + i, end - i);
                }
                i = end;
                if (close) {
                    ++i;
                    m_state = Text;
                    // A tag is handed on only after its '>' is seen, however many pieces it spans.
                    if (!element()) {
                        return false;
                    }
                }
                break;
            }
            case Declaration: {
                const void* close = std::memchr(data + i, '>', size - i);
                if (!close) {
                    return true;
                }
                // A declaration ends at its first '>'.
                i = static_cast<size_t>(static_cast<const char*>(close) - data) + 1;
                m_state = Text;
                break;
            }
            case Comment:
            case CharacterData:
            case Instruction: {
                const char c = data[i++];
                // Closes at "-->", "]]>" or "?>". m_last holds the two characters before c, across
                // pieces.
                const bool done =
                    c == '>' && (m_state == Comment         ? m_last[0] == '-' && m_last[1] == '-'
                                 : m_state == CharacterData ? m_last[0] == ']' && m_last[1] == ']'
                                                            : m_last[1] == '?');
                m_last[0] = m_last[1];
                m_last[1] = c;
                if (done) {
                    m_state = Text;
                }
                break;
            }
            }
        }
        return true;
    }

private:
    enum State { Text, Open, Element, Declaration, Comment, CharacterData, Instruction };

    // Splits the gathered tag text into a closing flag, local name, attribute text and
    // empty-element flag.
    bool element() {
        Tag tag;
        size_t i = 0;
        if (i < m_tag.size() && m_tag[i] == '/') {
            tag.closing = true;
            ++i;
        }
        const size_t nameBegin = i;
        // The name stops at '/' too, so "item/" yields "item".
        while (i < m_tag.size() && !isSpace(m_tag[i]) && m_tag[i] != '/') {
            ++i;
        }
        const std::string qualified = m_tag.substr(nameBegin, i - nameBegin);
        const size_t colon = qualified.rfind(':');
        tag.name = colon == std::string::npos ? qualified : qualified.substr(colon + 1);
        // The name is checked before the length, so overlong tags nobody asked for are passed over
        // without failing.
        if (!m_wanted(tag.name)) {
            return true;
        }
        if (m_tag.size() > kMaxTagBytes) {
            return false;
        }
        size_t end = m_tag.size();
        // Trailing spaces are stripped first so "<vertex x='1' />" is seen as empty.
        while (end > i && isSpace(m_tag[end - 1])) {
            --end;
        }
        if (end > i && m_tag[end - 1] == '/') {
            tag.empty = true;
            --end;
        }
        // The attribute text keeps its leading whitespace, so it can follow a tag name directly
        // when re-emitted.
        tag.attributes = m_tag.substr(i, end - i);
        m_handler(tag);
        return true;
    }

    Wanted m_wanted;
    Handler m_handler;
    State m_state = Text;
    // Characters after "<" of markup whose kind is not yet known.
    std::string m_head;
    // The text of the element tag being gathered, without '<' and '>'.
    std::string m_tag;
    // The two characters read before the current one in a comment, CDATA section or instruction.
    char m_last[2] = {0, 0};
};

// A part name resolved against the folder of the part that names it, as a
// package stores it: no leading '/', "." and ".." folded, %XX decoded.
std::string resolvePart(const std::string& folder, const std::string& target) {
    // %XX escapes are decoded before joining and folding. Example: folder "3D/" and target
    // "../Textures/a%20b.png" decode to "../Textures/a b.png", join to "3D/../Textures/a b.png"
    // and fold to "Textures/a b.png".
    std::string decoded;
    for (size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%' && i + 2 < target.size() &&
            std::isxdigit(static_cast<unsigned char>(target[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(target[i + 2]))) {
            // Two hex digits give 0 to 255, cast to one byte.
            decoded += static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += target[i];
        }
    }
    // A target starting with '/' is taken from the package root, otherwise from the naming part's
    // folder.
    const std::string joined = !decoded.empty() && decoded[0] == '/' ? decoded : folder + decoded;
    std::vector<std::string> segments;
    size_t begin = 0;
    // `<=` lets the text after the last '/' be taken as a segment; empty segments from "//" or a
    // trailing '/' are dropped below.
    while (begin <= joined.size()) {
        size_t end = joined.find('/', begin);
        if (end == std::string::npos) {
            end = joined.size();
        }
        const std::string segment = joined.substr(begin, end - begin);
        // ".." at the root is dropped rather than refused.
        if (segment == "..") {
            if (!segments.empty()) {
                segments.pop_back();
            }
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        begin = end + 1;
    }
    std::string out;
    for (const std::string& s : segments) {
        out += (out.empty() ? "" : "/") + s;
    }
    return out;
}

std::string folderOf(const std::string& part) {
    // The folder keeps its trailing '/', so folder + name joins directly. A part at the root gives
    // "".
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

} // namespace

_3mfPackage::Verdict _3mfPackage::inspect(const QString& path, uint64_t maxPlacements,
                                          int maxNesting) {
    // All results are cleared, so one object can inspect several packages in turn.
    m_problem.clear();
    m_missing.clear();
    m_rewrites.clear();
    m_placements = 0;
    m_nesting = 0;
    if (!m_zip.open(path)) {
        m_problem = m_zip.error();
        return Unreadable;
    }
    uint64_t inflated = 0;
    for (const ZipArchive::Entry& entry : m_zip.entries()) {
        // Each size is clamped to the cap plus one and the loop stops once the sum passes the cap,
        // so the sum stays under about 8 GiB and cannot overflow even when entries declare sizes
        // near 2^64.
        inflated += std::min(entry.size, kMaxInflatedBytes + 1);
        if (inflated > kMaxInflatedBytes) {
            m_problem =
                "would inflate to more than " + std::to_string(kMaxInflatedBytes >> 30) + " GiB";
            return Unreadable;
        }
    }
    // Set only by a model relationship in the package-level relationship part.
    std::string rootModel;
    if (!readRelationships(rootModel) ||
        !scanModels(rootModel.empty() ? kDefaultModel : rootModel, maxPlacements, maxNesting)) {
        return Unreadable;
    }
    // A walk stopped by scanModels leaves m_nesting above the limit, so it reads as TooMany here.
    return m_placements > maxPlacements || m_nesting > maxNesting ? TooMany : Readable;
}

bool _3mfPackage::readRelationships(std::string& rootModel) {
    for (const ZipArchive::Entry& entry : m_zip.entries()) {
        const std::string name = lower(entry.name);
        // "<folder>/_rels/<part>.rels" describes "<folder>/<part>".
        const size_t rels = name.rfind("_rels/");
        // "_rels/" must start the name or follow a '/', which rejects names like "x_rels/a.rels".
        if (!endsWith(name, ".rels") || rels == std::string::npos ||
            (rels != 0 && name[rels - 1] != '/')) {
            continue;
        }
        if (entry.size > kMaxRelationshipBytes) {
            m_problem = "has a relationship part too large to be one: " + entry.name;
            return false;
        }
        // Cuts "_rels/" (6 bytes) and ".rels" (5 bytes) from the original-case name. Example:
        // "3D/_rels/3dmodel.model.rels" has rels 3 and gives the source "3D/3dmodel.model".
        const std::string source =
            entry.name.substr(0, rels) + entry.name.substr(rels + 6, entry.name.size() - rels - 11);
        const bool packageLevel = rels == 0 && name == "_rels/.rels";
        const std::string folder = packageLevel ? std::string() : folderOf(source);

        // The kept part is written anew: a header, then each surviving Relationship re-emitted
        // from its attribute text as an empty element.
        QByteArray kept = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
                          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        bool dropped = false;
        TagScanner scanner([](const std::string& tag) { return tag == "Relationship"; },
                           [&](const Tag& tag) {
                               // One opening or empty tag is one relationship; closing tags carry
                               // nothing.
                               if (tag.closing) {
                                   return;
                               }
                               std::string target, type, mode;
                               attribute(tag.attributes, "Target", target);
                               attribute(tag.attributes, "Type", type);
                               attribute(tag.attributes, "TargetMode", mode);
                               const std::string part = resolvePart(folder, target);
                               const bool model = endsWith(type, kModelRelationship);
                               // The first model relationship of the package-level part wins.
                               if (model && packageLevel && rootModel.empty()) {
                                   rootModel = part;
                               }
                               // The model part's absence stays lib3mf's refusal.
                               if (mode != "External" && !model && !m_zip.find(part)) {
                                   m_missing.push_back("/" + part);
                                   dropped = true;
                                   return;
                               }
                               kept += "<Relationship" + QByteArray::fromStdString(tag.attributes) +
                                       "/>";
                           });
        // An unreadable or overlong relationship tag makes the whole package unreadable.
        if (!m_zip.read(entry,
                        [&](const char* data, size_t size) { return scanner.feed(data, size); })) {
            m_problem = "has a damaged part: " + entry.name;
            return false;
        }
        if (dropped) {
            // The pointer is into m_zip's entry list and stays valid until the archive is opened
            // again.
            m_rewrites.push_back({&entry, kept + "</Relationships>"});
        }
    }
    return true;
}

bool _3mfPackage::scanModels(const std::string& rootModel, uint64_t maxPlacements, int maxNesting) {
    // Objects by part and id, numbered as they are met; an object named by a
    // component or item but never defined is a leaf (lib3mf refuses it).
    std::unordered_map<std::string, int> numbers;
    std::vector<std::vector<int>> children;
    std::vector<int> items;
    // Keys are the lowered part name, '#', and the id. A new key takes the next index and an empty
    // child list, so numbers and children stay the same length. Example: part "3D/3dmodel.model"
    // with id "1" becomes "3d/3dmodel.model#1" → 0.
    auto number = [&](const std::string& part, const std::string& id) {
        const auto added =
            numbers.emplace(lower(part) + "#" + id, static_cast<int>(children.size()));
        if (added.second) {
            children.emplace_back();
        }
        return added.first->second;
    };
    const std::string root = lower(rootModel);
    // Every .model part is scanned, reachable or not, so components pointing into other parts find
    // their objects.
    for (const ZipArchive::Entry& entry : m_zip.entries()) {
        if (!endsWith(lower(entry.name), ".model")) {
            continue;
        }
        const std::string& part = entry.name;
        // Build items count only in the root model part.
        const bool isRoot = lower(part) == root;
        int current = -1; // the object whose content is being read
        TagScanner scanner(
            [](const std::string& tag) {
                return tag == "object" || tag == "component" || tag == "item";
            },
            [&](const Tag& tag) {
                if (tag.name == "object") {
                    std::string id;
                    // Reset on every object tag, closing ones included, so components after
                    // "</object>" go to no object.
                    current = -1;
                    if (!tag.closing && attribute(tag.attributes, "id", id)) {
                        const int object = number(part, id);
                        // An empty object tag has no content to hold components.
                        current = tag.empty ? -1 : object;
                    }
                    return;
                }
                std::string id;
                std::string where;
                if (tag.closing || !attribute(tag.attributes, "objectid", id)) {
                    return;
                }
                const std::string target = attribute(tag.attributes, "path", where)
                                               ? resolvePart(std::string(), where)
                                               : part;
                // A component outside any object is ignored.
                if (tag.name == "component" && current >= 0) {
                    const int child = number(target, id);
                    children[static_cast<size_t>(current)].push_back(child);
                } else if (tag.name == "item" && isRoot) {
                    items.push_back(number(target, id));
                }
            });
        if (!m_zip.read(entry,
                        [&](const char* data, size_t size) { return scanner.feed(data, size); })) {
            m_problem = "has a damaged model part: " + entry.name;
            return false;
        }
    }

    // Placements and nesting below each object, each worked out once: O(objects
    // + components). A walk deeper than the limit, or round a loop, stops at
    // once, so the recursion never runs deeper than the limit.
    const uint64_t cap = maxPlacements + 1;
    std::vector<uint64_t> count(children.size(), 0);
    std::vector<int> height(children.size(), 0);
    std::vector<uint8_t> state(children.size(), 0); // 0 new, 1 on the walk, 2 done
    // Returns false when the depth passes the limit or the object is already on the current path
    // (a loop). A finished object's height and count are reused.
    std::function<bool(int, int)> visit = [&](int object, int depth) {
        const auto o = static_cast<size_t>(object);
        if (depth > maxNesting || state[o] == 1) {
            return false;
        }
        if (state[o] == 2) {
            // A finished object met again deeper fails when its subtree would pass the limit.
            // Example: limit 3, height 2, reached at depth 2 gives 4 > 3.
            return depth + height[o] <= maxNesting;
        }
        state[o] = 1;
        // An object counts itself plus everything placed below it. Example: A with two components
        // pointing to B, which has three leaf components: B = 4 and A = 1 + 4 + 4 = 9.
        uint64_t placed = 1;
        int below = 0;
        for (int child : children[o]) {
            if (!visit(child, depth + 1)) {
                // A failure goes straight to the top; no other result of this walk is used.
                return false;
            }
            placed = std::min(cap, placed + count[static_cast<size_t>(child)]);
            below = std::max(below, 1 + height[static_cast<size_t>(child)]);
        }
        state[o] = 2;
        count[o] = placed;
        height[o] = below;
        return true;
    };
    for (int item : items) {
        if (!visit(item, 0)) {
            // Too deep or looping: reported as nesting above the limit, while the package itself
            // stays readable.
            m_nesting = maxNesting + 1;
            return true;
        }
        // Saturating, so many items cannot overflow the sum.
        m_placements = std::min(cap, m_placements + count[static_cast<size_t>(item)]);
        m_nesting = std::max(m_nesting, height[static_cast<size_t>(item)]);
    }
    return true;
}

_3mfPackage::TriangleRanges _3mfPackage::volumesNotPrinted() const {
    // Per object id, the triangle id ranges of volumes the slicer config marks as not model parts.
    // A missing, oversized or unreadable config gives none.
    TriangleRanges ranges;
    const ZipArchive::Entry* entry = m_zip.find(kSlicerVolumes);
    if (!entry || entry->size > kMaxRelationshipBytes) {
        return ranges;
    }
    QByteArray text;
    if (!m_zip.read(*entry, [&](const char* data, size_t size) {
            text.append(data, static_cast<int>(size));
            return true;
        })) {
        return ranges;
    }
    // A full XML parser is used here because the part is bounded by kMaxRelationshipBytes.
    QXmlStreamReader xml(text);
    uint32_t object = 0;
    bool inObject = false;
    bool inVolume = false;
    std::pair<uint32_t, uint32_t> range;
    bool printed = true;
    const auto number = [](const QStringRef& value, uint32_t& out) {
        bool ok = false;
        out = value.toUInt(&ok);
        return ok;
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const QStringRef name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (token == QXmlStreamReader::StartElement) {
            if (name == QLatin1String("object")) {
                // An object whose id does not parse leaves inObject false, so its volumes are
                // ignored.
                inObject = number(attributes.value(QLatin1String("id")), object);
            } else if (name == QLatin1String("volume") && inObject) {
                // A volume counts only with both ids readable and firstid ≤ lastid.
                inVolume = number(attributes.value(QLatin1String("firstid")), range.first) &&
                           number(attributes.value(QLatin1String("lastid")), range.second) &&
                           range.first <= range.second;
                // Every volume starts as printed; any one matching metadata entry marks it
                // otherwise.
                printed = true;
            } else if (name == QLatin1String("metadata") && inVolume) {
                const QStringRef key = attributes.value(QLatin1String("key"));
                const QStringRef value = attributes.value(QLatin1String("value"));
                // Older projects mark a modifier by a flag of its own.
                if ((key == QLatin1String("volume_type") && value != QLatin1String("ModelPart")) ||
                    (key == QLatin1String("modifier") && value == QLatin1String("1"))) {
                    printed = false;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // A range is recorded only when its volume closes, so an unclosed volume adds nothing.
            if (name == QLatin1String("volume") && inVolume) {
                if (!printed) {
                    ranges[object].push_back(range);
                }
                inVolume = false;
            } else if (name == QLatin1String("object")) {
                inObject = false;
            }
        }
    }
    if (xml.hasError()) {
        ranges.clear(); // half a list would leave out the wrong triangles
    }
    return ranges;
}

QByteArray _3mfPackage::withoutMissingParts() const {
    // A copy with only the relationship rewrites applied; the vertex count is not needed.
    uint64_t marked = 0;
    return repaired(false, 0.0, "", marked);
}

namespace {

bool isNameChar(char c) {
    // The characters a tag name is read with in markVertexValues.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == ':';
}

// Whether the text is one number within the limit, as lib3mf reads it.
bool usableNumber(const char* begin, const char* end, double limit) {
    // Trims whitespace and allows a leading '+', which std::from_chars rejects. The whole text
    // must parse to a finite value within ±limit. Example: " +1e3 " with limit 1000 passes; "1,5"
    // fails because parsing stops at ','; "nan" and "" fail.
    while (begin < end && isSpace(*begin)) {
        ++begin;
    }
    while (end > begin && isSpace(end[-1])) {
        --end;
    }
    double value = 0;
    const char* p = begin;
    if (p < end && *p == '+') {
        ++p;
    }
    const std::from_chars_result r = std::from_chars(p, end, value);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(value) && std::fabs(value) <= limit;
}

// Rewrites the x, y and z values of every vertex tag in `xml` that are not
// usable numbers; returns how many.
uint64_t markVertexValues(std::string& xml, double limit, const std::string& marker) {
    uint64_t marked = 0;
    std::string out;
    size_t copied = 0;
    for (size_t open = xml.find('<'); open != std::string::npos; open = xml.find('<', open + 1)) {
        size_t nameEnd = open + 1;
        while (nameEnd < xml.size() && isNameChar(xml[nameEnd])) {
            ++nameEnd;
        }
        const std::string name = xml.substr(open + 1, nameEnd - open - 1);
        const size_t colon = name.rfind(':');
        // Only the local name counts, so prefixed vertex tags are matched too.
        if ((colon == std::string::npos ? name : name.substr(colon + 1)) != "vertex") {
            continue;
        }
        const size_t close = xml.find('>', nameEnd);
        // An unterminated tag ends the scan.
        if (close == std::string::npos) {
            break;
        }
        for (size_t i = nameEnd; i < close;) {
            while (i < close && isSpace(xml[i])) {
                ++i;
            }
            const size_t attributeBegin = i;
            while (i < close && xml[i] != '=' && !isSpace(xml[i])) {
                ++i;
            }
            const std::string attribute = xml.substr(attributeBegin, i - attributeBegin);
            // Spaces and '=' between a name and its value are skipped together.
            while (i < close && (isSpace(xml[i]) || xml[i] == '=')) {
                ++i;
            }
            if (i >= close || (xml[i] != '"' && xml[i] != '\'')) {
                break;
            }
            const char quote = xml[i++];
            const size_t valueEnd = xml.find(quote, i);
            if (valueEnd == std::string::npos || valueEnd > close) {
                break;
            }
            if ((attribute == "x" || attribute == "y" || attribute == "z") &&
                !usableNumber(xml.data() + i, xml.data() + valueEnd, limit)) {
                // Copies through the opening quote, adds the marker and resumes at the closing
                // quote, so both quotes are kept.
                out.append(xml, copied, i - copied);
                out += marker;
                copied = valueEnd;
                ++marked;
            }
            i = valueEnd + 1;
        }
        // The next search starts after this tag's '>'.
        open = close;
    }
    // With nothing marked, xml is left as read.
    if (marked > 0) {
        out.append(xml, copied, std::string::npos);
        xml.swap(out);
    }
    return marked;
}

} // namespace

QByteArray _3mfPackage::repaired(bool markVertices, double maxCoordinate, const char* marker,
                                 uint64_t& marked) const {
    // Entries are kept in archive order; each is copied raw unless it was rewritten or marked.
    marked = 0;
    std::vector<ZipArchive::Part> parts;
    for (const ZipArchive::Entry& entry : m_zip.entries()) {
        ZipArchive::Part part;
        part.original = &entry;
        // readRelationships adds at most one rewrite per entry.
        for (const Rewrite& rewrite : m_rewrites) {
            if (rewrite.entry == &entry) {
                part.original = nullptr;
                part.name = entry.name;
                part.content = rewrite.content;
            }
        }
        // Only untouched model parts are marked, and they are read whole into memory here.
        if (markVertices && part.original && endsWith(lower(entry.name), ".model")) {
            std::string xml;
            if (!m_zip.read(entry, [&](const char* data, size_t size) {
                    xml.append(data, size);
                    return true;
                })) {
                // An empty result means failure, as it does when write would need ZIP64.
                return {};
            }
            const uint64_t count = markVertexValues(xml, maxCoordinate, marker);
            if (count > 0) {
                marked += count;
                part.original = nullptr;
                part.name = entry.name;
                part.content = QByteArray::fromStdString(xml);
            }
        }
        parts.push_back(std::move(part));
    }
    return m_zip.write(parts);
}

} // namespace graph
