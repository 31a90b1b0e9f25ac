/*
 * Turns the program's parameter file into a SliceJob. readSliceJob walks its arguments as option
 * and value pairs: output, models, pause layers, and the options named in three tables of member
 * pointers, each table sending its value through one parser. parseModel checks a model description
 * field by field, and parseStepList reads layer and value pairs. Every bad value throws
 * std::runtime_error with a reason.
 */
#include "engine/program/src/SliceJob.h"

#include "engine/qxslicer/src/ParamFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace qxslicer {

namespace {

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

// Example: "1.5mm" fails because strtof stops at the m; "inf" and "nan" parse but fail the finite
// test. Leading whitespace is skipped by strtof and so accepted.
float parseFloat(const std::string& text, const std::string& what) {
    if (text.empty()) {
        fail(what + " has no value");
    }
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
        fail(what + " is not a number: " + text);
    }
    return value;
}

int parseInt(const std::string& text, const std::string& what) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty test is needed: on empty text strtol stops at once, which is also the text's end.
    // The range test keeps the value within int.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || value < INT32_MIN ||
        value > INT32_MAX) {
        fail(what + " is not a whole number: " + text);
    }
    return static_cast<int>(value);
}

// Empty text gives no parts, and a trailing separator adds no empty part, so "1,2," gives "1" and
// "2". But "1,,2" keeps an empty middle part, which the number parsers then reject.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

int parseLayer(const std::string& text, const std::string& what) {
    const int layer = parseInt(text, what);
    if (layer < 0) {
        fail(what + " is below the first layer: " + text);
    }
    return layer;
}

JobModel parseModel(const std::string& description) {
    const auto fields = splitModelDescription(description);
    const auto field = [&](const char* name) -> const std::string* {
        const auto it = fields.find(name);
        return it == fields.end() ? nullptr : &it->second;
    };
    JobModel model;
    const std::string* file = field("file");
    if (!file || file->empty()) {
        fail("model without a file: " + description);
    }
    model.path = *file;
    const std::string* extruder = field("extruder");
    // Absent fields take defaults: extruder 0, type model and format qxm. A sequence is set only
    // when given.
    model.extruder = extruder ? parseInt(*extruder, "model extruder") : 0;
    if (model.extruder != 0 && model.extruder != 1) {
        fail("model extruder is neither 0 nor 1: " + description);
    }
    const std::string* type = field("type");
    if (!type || *type == "model") {
        model.kind = JobModel::Model;
    } else if (*type == "line-support") {
        model.kind = JobModel::LineSupport;
    } else if (*type == "tree-support") {
        model.kind = JobModel::TreeSupport;
    } else {
        fail("unknown model type: " + *type);
    }
    const std::string* format = field("format");
    if (!format || *format == "qxm") {
        model.format = JobModel::Qxm;
    } else if (*format == "slc") {
        model.format = JobModel::Slc;
    } else {
        fail("unknown model format: " + *format);
    }
    if (const std::string* sequence = field("sequence")) {
        model.sequence = parseInt(*sequence, "model sequence");
        if (model.sequence < 0) {
            fail("model sequence is negative: " + description);
        }
    }
    const char* lengthFields[2] = {"preExtrudeLen0", "preExtrudeLen1"};
    for (int e = 0; e < 2; ++e) {
        if (const std::string* length = field(lengthFields[e])) {
            // A negative pre-extrude length is raised to 0 rather than rejected.
            model.preExtrudeLen[e] = std::max(0.0f, parseFloat(*length, lengthFields[e]));
        }
    }
    return model;
}

// The options that take a step list and where each goes.
const struct {
    const char* option;
    StepList SliceJob::*list;
} kStepOptions[] = {
    {"--gradual-heights", &SliceJob::gradualHeights},
    {"--reset-densitys", &SliceJob::resetDensities},
    {"--reset-tempsR", &SliceJob::resetTempsR},
    {"--reset-tempsL", &SliceJob::resetTempsL},
    {"--reset-tempsPlat", &SliceJob::resetTempsPlat},
    {"--reset-tempsChamber", &SliceJob::resetTempsChamber},
    {"--reset-fansR", &SliceJob::resetFansR},
    {"--reset-fansL", &SliceJob::resetFansL},
    {"--reset-auxFans", &SliceJob::resetAuxFans},
};

// Like the step table, this table and the next map an option to a member pointer, so readSliceJob
// assigns through job.*member without a branch per option.
const struct {
    const char* option;
    std::string SliceJob::*text;
} kTextOptions[] = {
    {"--config", &SliceJob::configFile},
    {"--machineType", &SliceJob::machineType},
    {"--materialR", &SliceJob::materialR},
    {"--materialL", &SliceJob::materialL},
};

const struct {
    const char* option;
    float SliceJob::*number;
} kNumberOptions[] = {
    {"--materialDensityR", &SliceJob::materialDensityR},
    {"--materialDensityL", &SliceJob::materialDensityL},
};

} // namespace

StepList parseStepList(const std::string& text) {
    StepList steps;
    // Steps are "layer,value" joined by semicolons; the split is at the first comma, so "3,1,2"
    // fails with a value of "1,2".
    for (const std::string& step : splitAt(text, ';')) {
        const std::size_t comma = step.find(',');
        if (comma == std::string::npos) {
            fail("step without a value: " + step);
        }
        steps.emplace_back(parseLayer(step.substr(0, comma), "step layer"),
                           parseFloat(step.substr(comma + 1), "step value"));
    }
    // Stable, so steps of the same layer keep their given order. Example: "5,0.2;2,0.3" gives (2,
    // 0.3) then (5, 0.2).
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return steps;
}

SliceJob readSliceJob(const ParamFile& params) {
    SliceJob job;
    bool outputGiven = false;
    const std::vector<std::string>& args = params.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Every option takes a value, so a last argument left alone fails here.
        if (i + 1 >= args.size()) {
            fail("option without a value: " + option);
        }
        // Steps past the value so the loop's own increment lands on the next option.
        const std::string& value = args[++i];
        if (option == "-G" || option == "-X") {
            if (outputGiven) {
                fail("more than one output file");
            }
            outputGiven = true;
            job.output = value;
            // -X writes to the same output path and marks it as x3g; -G leaves x3g false.
            job.x3g = option == "-X";
        } else if (option == "--model") {
            job.models.push_back(parseModel(value));
        } else if (option == "--pause-layers") {
            for (const std::string& layer : splitAt(value, ',')) {
                // A repeated --pause-layers appends to the layers already read and sorts them all
                // again; duplicates are kept.
                job.pauseLayers.push_back(parseLayer(layer, "pause layer"));
            }
            std::sort(job.pauseLayers.begin(), job.pauseLayers.end());
        } else {
            bool known = false;
            for (const auto& o : kStepOptions) {
                if (option == o.option) {
                    // A repeated table option replaces its earlier value.
                    job.*o.list = parseStepList(value);
                    known = true;
                }
            }
            for (const auto& o : kTextOptions) {
                if (option == o.option) {
                    job.*o.text = value;
                    known = true;
                }
            }
            for (const auto& o : kNumberOptions) {
                if (option == o.option) {
                    job.*o.number = parseFloat(value, option);
                    known = true;
                }
            }
            if (!known) {
                fail("unknown option: " + option);
            }
        }
    }
    // An output or settings path given as empty text fails here as if it were missing.
    if (job.output.empty()) {
        fail("no output file (-G)");
    }
    if (job.configFile.empty()) {
        fail("no settings file (--config)");
    }
    return job;
}

} // namespace qxslicer
