#include "engine/qxslicer/src/ConfigParser.h"

#include "engine/qxslicer/src/ConfigFields.h"
#include "engine/qxslicer/src/ConfigValue.h"
#include "engine/qxslicer/src/IVirtualFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace qxslicer {

namespace {

// Fields are reached by their offset in the plain record; bools travel as
// their byte so that a block copied in from elsewhere cannot hold a bool the
// compiler would not expect.
template <class T>
T getField(const slicer_config_t& cfg, const ConfigField& f) {
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(&cfg) + f.offset, sizeof(T));
    return value;
}

template <class T>
void setField(slicer_config_t& cfg, const ConfigField& f, T value) {
    std::memcpy(reinterpret_cast<char*>(&cfg) + f.offset, &value, sizeof(T));
}

// Closes the file on every way out of a load or save.
class Closer {
public:
    explicit Closer(IVirtualFile& file) : m_file(file) {}
    ~Closer() { m_file.close(); }
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;

private:
    IVirtualFile& m_file;
};

void readField(const boost::property_tree::ptree& tree, const ConfigField& f,
               slicer_config_t& cfg) {
    switch (f.type) {
    case FieldType::Float:
        setField(cfg, f, get_config_value(tree, f.path, getField<float>(cfg, f)));
        break;
    case FieldType::Int:
        setField<int32_t>(cfg, f, get_config_value(tree, f.path, getField<int32_t>(cfg, f)));
        break;
    case FieldType::Bool: {
        const bool current = getField<uint8_t>(cfg, f) != 0;
        setField<uint8_t>(cfg, f, get_config_value(tree, f.path, current) ? 1 : 0);
        break;
    }
    case FieldType::Enum:
        setField<int32_t>(cfg, f,
                          get_config_value(tree, f.path, getField<int32_t>(cfg, f), *f.words));
        break;
    }
}

void clampField(const ConfigField& f, slicer_config_t& cfg) {
    switch (f.type) {
    case FieldType::Float: {
        float v = getField<float>(cfg, f);
        const float lo = static_cast<float>(f.min);
        const float hi = static_cast<float>(f.max);
        if (std::isnan(v)) {
            v = static_cast<float>(f.def);
        } else if (v < lo) {
            v = lo;
        } else if (v > hi) {
            v = hi;
        }
        setField(cfg, f, v);
        break;
    }
    case FieldType::Int: {
        int32_t v = getField<int32_t>(cfg, f);
        const int32_t lo = static_cast<int32_t>(f.min);
        const int32_t hi = static_cast<int32_t>(f.max);
        setField<int32_t>(cfg, f, v < lo ? lo : (v > hi ? hi : v));
        break;
    }
    case FieldType::Bool:
        setField<uint8_t>(cfg, f, getField<uint8_t>(cfg, f) != 0 ? 1 : 0);
        break;
    case FieldType::Enum: {
        // A value the table lacks could not be written as a word.
        int32_t v = getField<int32_t>(cfg, f);
        if (f.words->left.find(v) == f.words->left.end()) {
            const int32_t lo = f.words->left.begin()->first;
            const int32_t hi = f.words->left.rbegin()->first;
            v = v < lo ? lo : (v > hi ? hi : static_cast<int32_t>(f.def));
        }
        setField<int32_t>(cfg, f, v);
        break;
    }
    }
}

void writeField(std::ostream& out, const ConfigField& f, const slicer_config_t& cfg) {
    out << f.key() << " = ";
    switch (f.type) {
    case FieldType::Float:
        out << static_cast<double>(getField<float>(cfg, f));
        break;
    case FieldType::Int:
        out << getField<int32_t>(cfg, f);
        break;
    case FieldType::Bool:
        out << (getField<uint8_t>(cfg, f) != 0 ? "true" : "false");
        break;
    case FieldType::Enum:
        out << f.words->left.at(getField<int32_t>(cfg, f));
        break;
    }
    out << '\n';
}

// The settings file's text: numbers with six significant digits and a "."
// whatever the user's locale.
std::string settingsText(const slicer_config_t& cfg) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(6);
    std::string section;
    for (const ConfigField& f : configFields()) {
        if (!f.written) {
            continue;
        }
        const std::string fieldSection = f.section();
        if (fieldSection != section) {
            section = fieldSection;
            out << "\n[" << section << "]\n";
        }
        writeField(out, f, cfg);
    }
    return out.str();
}

// The value the settings file gives back for v: six significant digits.
float asWritten(float v) {
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, static_cast<double>(v),
                                                   std::chars_format::general, 6);
    float back = v;
    std::from_chars(text, end.ptr, back);
    return back;
}

// The smallest wall a prime tower can be printed with.
constexpr float kMinTowerWall = 0.4f;

// The thinned inner size is kept as the file carries it, so that the slicer
// program reads the very block the application clamped.
void keepTowerWall(float outer, float& inner) {
    if (outer - inner < kMinTowerWall) {
        inner = asWritten(outer - kMinTowerWall);
    }
}

} // namespace

ConfigParser::ConfigParser() {
    fillWordTables();
}

void ConfigParser::set_default(slicer_config_t& config) const {
    for (const ConfigField& f : configFields()) {
        switch (f.type) {
        case FieldType::Float:
            setField(config, f, static_cast<float>(f.def));
            break;
        case FieldType::Int:
        case FieldType::Enum:
            setField(config, f, static_cast<int32_t>(f.def));
            break;
        case FieldType::Bool:
            setField<uint8_t>(config, f, f.def != 0 ? 1 : 0);
            break;
        }
    }
}

void ConfigParser::load(const std::shared_ptr<IVirtualFile>& file, slicer_config_t& cfg) const {
    boost::property_tree::ptree tree;
    {
        file->open(IVirtualFile::mode_read);
        Closer closer(*file);
        std::istream in(file->rdbuf());
        in.imbue(std::locale::classic());
        boost::property_tree::ini_parser::read_ini(in, tree);
    }
    // Built aside, so that a failure above leaves the caller's block as it was.
    slicer_config_t result;
    set_default(result);
    for (const ConfigField& f : configFields()) {
        readField(tree, f, result);
    }
    set_range(result);
    cfg = result;
}

void ConfigParser::set_range(slicer_config_t& cfg) const {
    for (const ConfigField& f : configFields()) {
        clampField(f, cfg);
    }
    keepTowerWall(cfg.primeTower.outerSize0, cfg.primeTower.innerSize0);
    keepTowerWall(cfg.primeTower.outerSize1, cfg.primeTower.innerSize1);
    if (cfg.spiralize.vaseMode) {
        cfg.shell.count = 1;
        cfg.infill.density = 0;
        cfg.infill.sparseCombineCnt = 1;
    }
}

void ConfigParser::save(const std::shared_ptr<IVirtualFile>& file,
                        const slicer_config_t& config) const {
    slicer_config_t clamped = config;
    set_range(clamped);
    const std::string text = settingsText(clamped);

    file->open(IVirtualFile::mode_write);
    Closer closer(*file);
    const std::streamsize wrote =
        file->rdbuf()->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    if (wrote != static_cast<std::streamsize>(text.size())) {
        // The slicer program would read a shortened file as if it were whole.
        throw std::runtime_error("fail to write settings file");
    }
}

} // namespace qxslicer
