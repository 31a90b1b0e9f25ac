#pragma once

// 3MF files written byte by byte for the tests: a ZIP archive of stored
// entries holding the model XML given, so that a test controls every unit,
// transform and coordinate, including ones lib3mf itself would never write.

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace threemf {

inline uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

inline void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

inline void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A ZIP archive of stored (uncompressed) entries.
inline std::string zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    std::string directory;
    for (const auto& [name, data] : entries) {
        const auto offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = crc32(data);
        auto common = [&](std::string& s) {
            put16(s, 20); // version needed
            put16(s, 0);  // flags
            put16(s, 0);  // stored
            put16(s, 0);  // time
            put16(s, 33); // 1980-01-01
            put32(s, crc);
            put32(s, static_cast<uint32_t>(data.size()));
            put32(s, static_cast<uint32_t>(data.size()));
            put16(s, static_cast<uint32_t>(name.size()));
            put16(s, 0); // extra
        };
        put32(out, 0x04034b50);
        common(out);
        out += name;
        out += data;

        put32(directory, 0x02014b50);
        put16(directory, 20); // made by
        common(directory);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += name;
    }
    const auto directoryOffset = static_cast<uint32_t>(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<uint32_t>(entries.size()));
    put16(out, static_cast<uint32_t>(entries.size()));
    put32(out, static_cast<uint32_t>(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

inline void put64(std::string& out, uint64_t v) {
    put32(out, static_cast<uint32_t>(v & 0xFFFFFFFFu));
    put32(out, static_cast<uint32_t>(v >> 32));
}

// How a ZIP64 archive of stored entries is written: whether the entries'
// sizes and offsets sit in ZIP64 extra fields (the headers' own fields then
// hold 0xFFFFFFFF), whether the classic end record saturates its disk
// numbers too, as some writers do, and what the ZIP64 records say beyond the
// truth (a disk number; for the entry named `inflated`, a declared size and
// the deflate method, its bytes being no deflate stream).
struct Zip64 {
    bool extraFields = true;
    bool saturateDisks = false;
    uint32_t disk = 0;
    std::string inflated;
    uint64_t inflatedSize = 0;
};

// The archive of `zip` above in ZIP64 form.
inline std::string zip64(const std::vector<std::pair<std::string, std::string>>& entries,
                         const Zip64& form = {}) {
    std::string out;
    std::string directory;
    for (const auto& [name, data] : entries) {
        const uint64_t offset = out.size();
        const uint64_t size = name == form.inflated ? form.inflatedSize : data.size();
        const uint32_t crc = crc32(data);
        auto common = [&](std::string& s, bool central) {
            put16(s, 45); // version needed: ZIP64
            put16(s, 0);  // flags
            // The entry that declares more than it holds claims to be
            // deflated, as a bomb's parts are.
            put16(s, name == form.inflated ? 8 : 0);
            put16(s, 0);  // time
            put16(s, 33); // 1980-01-01
            put32(s, crc);
            const bool big = form.extraFields || size > 0xFFFFFFFEu;
            put32(s, big ? 0xFFFFFFFFu : static_cast<uint32_t>(data.size()));
            put32(s, big ? 0xFFFFFFFFu : static_cast<uint32_t>(size));
            put16(s, static_cast<uint32_t>(name.size()));
            put16(s, big ? (central ? 28 : 20) : 0); // extra
        };
        auto extra = [&](std::string& s, bool central) {
            if (!form.extraFields && size <= 0xFFFFFFFEu) {
                return;
            }
            put16(s, 0x0001);
            put16(s, central ? 24 : 16);
            put64(s, size);
            put64(s, data.size());
            if (central) {
                put64(s, offset);
            }
        };
        put32(out, 0x04034b50);
        common(out, false);
        out += name;
        extra(out, false);
        out += data;

        put32(directory, 0x02014b50);
        put16(directory, 45); // made by
        common(directory, true);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, form.extraFields ? 0xFFFFFFFFu : static_cast<uint32_t>(offset));
        directory += name;
        extra(directory, true);
    }
    const uint64_t directoryOffset = out.size();
    out += directory;
    const uint64_t zip64End = out.size();
    put32(out, 0x06064b50);
    put64(out, 44); // size of the rest of the record
    put16(out, 45);
    put16(out, 45);
    put32(out, form.disk);
    put32(out, form.disk);
    put64(out, entries.size());
    put64(out, entries.size());
    put64(out, directory.size());
    put64(out, directoryOffset);
    put32(out, 0x07064b50); // locator
    put32(out, form.disk);
    put64(out, zip64End);
    put32(out, form.disk + 1);
    put32(out, 0x06054b50);
    put16(out, form.saturateDisks ? 0xFFFF : 0);
    put16(out, form.saturateDisks ? 0xFFFF : 0);
    put16(out, 0xFFFF);
    put16(out, 0xFFFF);
    put32(out, 0xFFFFFFFFu);
    put32(out, 0xFFFFFFFFu);
    put16(out, 0);
    return out;
}

// A mesh object; vertices are written as given, so "nan" or "1e30" may be used.
inline std::string mesh(int id, const std::vector<std::string>& vertices,
                        const std::vector<std::string>& triangles) {
    std::string xml = "<object id=\"" + std::to_string(id) + "\" type=\"model\"><mesh><vertices>";
    for (const std::string& v : vertices) {
        xml += "<vertex " + v + "/>";
    }
    xml += "</vertices><triangles>";
    for (const std::string& t : triangles) {
        xml += "<triangle " + t + "/>";
    }
    return xml + "</triangles></mesh></object>";
}

// The beam lattice extension's namespace, under the prefix "b" that
// beamLattice() writes.
inline const char* const kBeamLatticeNamespace =
    "xmlns:b=\"http://schemas.microsoft.com/3dmanufacturing/beamlattice/2017/02\"";

// A mesh object of rods and no faces: the tetrahedron's six edges as a beam
// lattice of 0.5 mm radius, as lattice designers write one. Its file declares
// kBeamLatticeNamespace (Extras::namespaces).
inline std::string beamLattice(int id) {
    std::string xml = "<object id=\"" + std::to_string(id) +
                      "\" type=\"model\"><mesh><vertices><vertex x=\"0\" y=\"0\" z=\"0\"/>"
                      "<vertex x=\"10\" y=\"0\" z=\"0\"/><vertex x=\"0\" y=\"10\" z=\"0\"/>"
                      "<vertex x=\"0\" y=\"0\" z=\"10\"/></vertices><triangles/>"
                      "<b:beamlattice radius=\"0.5\" minlength=\"0.0001\" cap=\"sphere\"><b:beams>";
    const int ends[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (const auto& e : ends) {
        xml += "<b:beam v1=\"" + std::to_string(e[0]) + "\" v2=\"" + std::to_string(e[1]) + "\"/>";
    }
    return xml + "</b:beams></b:beamlattice></mesh></object>";
}

// A closed tetrahedron, wound outward: corners (0,0,0), (1,0,0), (0,1,0), (0,0,1).
inline std::string tetrahedron(int id, bool closed = true) {
    std::vector<std::string> triangles = {
        "v1=\"0\" v2=\"2\" v3=\"1\"", "v1=\"0\" v2=\"1\" v3=\"3\"", "v1=\"1\" v2=\"2\" v3=\"3\""};
    if (closed) {
        triangles.push_back("v1=\"0\" v2=\"3\" v3=\"2\"");
    }
    return mesh(id,
                {"x=\"0\" y=\"0\" z=\"0\"", "x=\"1\" y=\"0\" z=\"0\"", "x=\"0\" y=\"1\" z=\"0\"",
                 "x=\"0\" y=\"0\" z=\"1\""},
                triangles);
}

// What a package holds beside its model: more package relationships (XML
// inside <Relationships>) and more parts (name, content); and whether the
// model part named by the package is there at all.
struct Extras {
    std::string relationships;
    std::vector<std::pair<std::string, std::string>> parts;
    bool model = true;
    std::string namespaces = {}; // more declarations of the model element
};

// Writes a 3MF file of the resources and build items given (XML inside
// <resources> and <build>) in the unit given.
inline bool write(const std::string& path, const std::string& resources, const std::string& build,
                  const std::string& unit = "millimeter", const Extras& extras = {},
                  const Zip64* zip64Form = nullptr) {
    const std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"model\" "
        "ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/></Types>";
    const std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Target=\"/3D/3dmodel.model\" Id=\"rel0\" "
        "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>" +
        extras.relationships + "</Relationships>";
    const std::string model =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model unit=\"" + unit +
        "\" xml:lang=\"en-US\" "
        "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\" " +
        extras.namespaces + "><resources>" + resources + "</resources><build>" + build +
        "</build></model>";
    std::ofstream out(path, std::ios::binary);
    std::vector<std::pair<std::string, std::string>> parts = {{"[Content_Types].xml", types},
                                                              {"_rels/.rels", rels}};
    if (extras.model) {
        parts.emplace_back("3D/3dmodel.model", model);
    }
    parts.insert(parts.end(), extras.parts.begin(), extras.parts.end());
    out << (zip64Form ? zip64(parts, *zip64Form) : zip(parts));
    return static_cast<bool>(out);
}

} // namespace threemf
