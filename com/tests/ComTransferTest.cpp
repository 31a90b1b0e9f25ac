// Uploads, printing stored files, the file list and thumbnails.
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using comtest::kTimeout;
using comtest::RawPeer;
using comtest::SimLink;
using comtest::TempDir;

// One progress report: the percent and the rate as passed to the callback.
struct Report {
    int percent;
    float kbps;
};

// Collects reports through a C-style callback whose user pointer is the Progress itself.
struct Progress {
    std::vector<Report> reports;
    void* seenUser = nullptr;
    // Called at the first report, while the upload runs.
    std::function<void()> onFirst;

    // Casts user back to Progress and keeps it in seenUser, so a test can check that the library
    // passed the pointer it was given. onFirst runs once, when the first report is stored, and so
    // can act while the upload is still running.
    static void callback(int percent, float kbps, void* user) {
        auto* self = static_cast<Progress*>(user);
        self->seenUser = user;
        self->reports.push_back({percent, kbps});
        if (self->reports.size() == 1 && self->onFirst)
            self->onFirst();
    }
};

// A link whose uploads report progress after every block.
struct UploadLink : SimLink {
    explicit UploadLink(const comsim::SimOptions& options = comtest::stillOptions())
        : SimLink(options) {
        // Starts from fastTiming and sets progress_ms to 0 on the link before any connect.
        com::ComTiming timing = comtest::fastTiming();
        timing.progress_ms = 0;
        com->set_timing(timing);
    }
};

TEST(ComUpload, StoresFilesOfEverySizeByteForByte) {
    const struct {
        size_t size;
        std::vector<int> percents; // a report after each block but the last
    } cases[] = {
        {0, {}},
        {1, {}},
        {4096, {}},
        {4097, {98}}, // 4096 and 1 byte
        {5 * 4096, {19, 39, 59, 79}},
    };
    TempDir dir;
    UploadLink link;
    ASSERT_EQ(link.connect(), 0);
    // One link and one local file serve every size. Requests are cleared per case, so each
    // expectation sees only that upload.
    for (const auto& c : cases) {
        const std::string bytes = comtest::pattern(c.size);
        const std::string name = "0:/user/part" + std::to_string(c.size) + ".gx";
        comtest::writeFile(dir.file("job.gx"), bytes);
        link.sim.clear_requests();
        Progress progress;
        // The expected percents match the bytes sent times the 99 passed here, divided by the size
        // and rounded down. 4096 * 99 / 4097 = 98.98 gives 98, and for five blocks k * 99 / 5
        // gives 19, 39, 59, 79. A file of one block or less reports nothing.
        ASSERT_EQ(link.com->com_send_file(dir.file("job.gx"), name, &Progress::callback, &progress,
                                          99, "", kTimeout),
                  0)
            << c.size;
        // Only the M28 opening, carrying the size and name, and the M29 closing are recorded as
        // requests; the data between them is not.
        const std::vector<std::string> expected = {
            "~M28 " + std::to_string(c.size) + " " + name + "\r\n", "~M29\r\n"};
        EXPECT_EQ(link.sim.requests(), expected);
        const comsim::PrinterState state = link.sim.state();
        ASSERT_EQ(state.files.count(name), 1u);
        EXPECT_TRUE(state.files.at(name).data == bytes) << c.size;
        std::vector<int> percents;
        for (const Report& r : progress.reports) {
            percents.push_back(r.percent);
            EXPECT_GT(r.kbps, 0.0f);
        }
        EXPECT_EQ(percents, c.percents) << c.size;
        // seenUser is set only by a report, so it is checked only when one came.
        if (!progress.reports.empty()) {
            EXPECT_EQ(progress.seenUser, &progress);
        }
    }
}

TEST(ComUpload, StartPrintReportsTheEndBeforeThePrintStarts) {
    TempDir dir;
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    comtest::writeFile(dir.file("cube.gx"), ";LAYER:0\nG1 X1\n;LAYER:1\nG1 X2\n");
    struct Seen {
        SimLink* link;
        std::vector<Report> reports;
        std::vector<std::string> requestsAtReport;
    } seen{&link, {}, {}};
    // The callback copies the simulator's requests at report time, which shows where the report
    // falls relative to M29 and M23.
    const auto callback = [](int percent, float kbps, void* user) {
        auto* s = static_cast<Seen*>(user);
        s->reports.push_back({percent, kbps});
        s->requestsAtReport = s->link->sim.requests();
    };
    link.sim.clear_requests();
    ASSERT_EQ(link.com->start_print(dir.file("cube.gx"), "0:/user/cube.gx", callback, &seen, "",
                                    kTimeout),
              0);
    // start_print gives a single report of 100 with rate 0, after "~M29" closed the upload and
    // before "~M23" started printing.
    ASSERT_EQ(seen.reports.size(), 1u);
    EXPECT_EQ(seen.reports[0].percent, 100);
    EXPECT_EQ(seen.reports[0].kbps, 0.0f);
    ASSERT_FALSE(seen.requestsAtReport.empty());
    EXPECT_EQ(seen.requestsAtReport.back(), "~M29\r\n");
    EXPECT_EQ(link.sim.requests().back(), "~M23 0:/user/cube.gx\r\n");
    const comsim::PrinterState state = link.sim.state();
    EXPECT_EQ(state.machine, comsim::Machine::Printing);
    EXPECT_EQ(state.current_file, "0:/user/cube.gx");
    // The two ";LAYER:" lines of the job show up as a layer count of 2.
    EXPECT_EQ(state.layer_count, 2);
}

TEST(ComUpload, OutOfSpaceSendsNoData) {
    TempDir dir;
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    // 1000 free bytes against a 1001-byte file: the printer refuses M28, so no data and no M29
    // follow, and nothing is stored.
    link.sim.update([](comsim::PrinterState& s) { s.free_bytes = 1000; });
    comtest::writeFile(dir.file("big.gx"), comtest::pattern(1001));
    link.sim.clear_requests();
    EXPECT_EQ(
        link.com->start_print(dir.file("big.gx"), "0:/user/big.gx", nullptr, nullptr, "", kTimeout),
        com::COM_OUT_OF_SPACE);
    const std::vector<std::string> expected = {"~M28 1001 0:/user/big.gx\r\n"};
    EXPECT_EQ(link.sim.requests(), expected);
    EXPECT_TRUE(link.sim.state().files.empty());
    // A later command still gets its own reply, so nothing of the refused upload's answer is left
    // unread.
    EXPECT_EQ(link.com->stop_jog(kTimeout), 0) << "the link is clean afterwards";
}

TEST(ComUpload, RefusesWhatItCannotSend) {
    TempDir dir;
    comtest::writeFile(dir.file("ok.gx"), "G1\n");
    const struct {
        std::string local;
        std::string name;
        int result;
    } cases[] = {
        {dir.file("missing.gx"), "0:/user/a.gx", com::COM_FILE_FAILURE},
        {dir.path(), "0:/user/a.gx", com::COM_FILE_FAILURE},
        {dir.file("ok.gx"), "", com::COM_INVALID_ARGS},
        {dir.file("ok.gx"), "0:/user/a.gx\r\n~M26", com::COM_INVALID_ARGS},
    };
    // The cases are a missing file, a directory, an empty name, and a name carrying CR LF and a
    // further command. Each is refused with nothing written to the peer.
    for (const auto& c : cases) {
        RawPeer peer;
        EXPECT_EQ(peer.link().com_send_file(c.local, c.name, nullptr, nullptr, 99, "", kTimeout),
                  c.result)
            << c.local << " " << c.name;
        EXPECT_EQ(peer.received(), "");
    }
}

TEST(ComUpload, TakesOnlyTheExpectedRepliesOfOpeningAndClosing) {
    TempDir dir;
    comtest::writeFile(dir.file("a.gx"), "G1 X1\n");
    const std::string opened = "CMD M28 Received.\r\nWriting to file: 0:/user/a.gx\r\nok\r\n";
    const struct {
        std::string replies;
        int result;
        bool dataSent;
    } cases[] = {
        {opened + "CMD M29 Received.\r\nDone saving file.\r\nok\r\n", 0, true},
        {"CMD M28 Received.\r\nopen failed\r\nok\r\n", com::COM_COMMAND_FAILURE, false},
        {"CMD M28 Received.\r\nout of space\r\nnot ok\r\n", com::COM_OUT_OF_SPACE, false},
        {"CMD M28 Received\r\nWriting to file: 0:/user/a.gx\r\nok\r\n", com::COM_COMMAND_FAILURE,
         false},
        {opened + "CMD M29 Received.\r\nDone saving file\r\nok\r\n", com::COM_COMMAND_FAILURE,
         true},
    };
    // Replies are matched whole. M28 without its period, or without its "Writing to file" line,
    // fails before any data; "out of space" with "not ok" gives COM_OUT_OF_SPACE; an M29 line
    // missing its period fails after the data has gone out.
    for (const auto& c : cases) {
        RawPeer peer;
        peer.write(c.replies);
        EXPECT_EQ(peer.link().com_send_file(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, 99,
                                            "md5", kTimeout),
                  c.result)
            << c.replies;
        const std::string sent = peer.received();
        // 6 is the size of "G1 X1\n".
        const std::string start = "~M28 6 0:/user/a.gx\r\n";
        EXPECT_EQ(sent.compare(0, start.size(), start), 0);
        // The stream framing closes with the bare M29, whatever argument is given.
        EXPECT_EQ(sent, c.dataSent ? start + "G1 X1\n~M29\r\n" : start) << c.replies;
    }
}

// A printer that stops taking data holds a stream upload no longer than the
// link's upload wait, and the file is not closed on it.
TEST(ComUpload, AStreamUploadGivesUpOnAPrinterThatStopsReading) {
    TempDir dir;
    // 8 << 20 is 8388608 bytes, far more than the peer takes in without reading.
    comtest::writeFile(dir.file("big.gx"), comtest::pattern(8 << 20));
    RawPeer peer;
    peer.write("CMD M28 Received.\r\nWriting to file: 0:/user/big.gx\r\nok\r\n");
    com::ComSocket& link = peer.link();
    com::ComTiming timing = link.timing();
    // With the upload wait cut to 200 ms, the call must give COM_TIMEOUT within 3 s.
    timing.upload_wait_ms = 200;
    link.set_timing(timing);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.com_send_file(dir.file("big.gx"), "0:/user/big.gx", nullptr, nullptr, 99, "",
                                 kTimeout),
              com::COM_TIMEOUT);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    EXPECT_LT(ms, 3000);
    const std::string sent = peer.received();
    EXPECT_EQ(sent.find("~M29"), std::string::npos);
}

TEST(ComUpload, CancelDuringTheUploadClosesTheFileOnThePrinter) {
    TempDir dir;
    comsim::SimOptions options = comtest::stillOptions();
    // The simulator waits close_gap_ms after the data before it takes "~M29".
    options.close_gap_ms = 40;
    UploadLink link(options);
    com::ComTiming timing = link.com->timing();
    timing.close_delay_ms = 200; // longer than the printer's pause before it takes "~M29"
    link.com->set_timing(timing);
    ASSERT_EQ(link.connect(), 0);
    // 64 blocks of 4096 bytes, so a cancel at the first report comes with most of the file unsent.
    comtest::writeFile(dir.file("big.gx"), comtest::pattern(64 * 4096));
    Progress progress;
    progress.onFirst = [&] { link.com->abort_start_print(); };
    link.sim.clear_requests();
    EXPECT_EQ(link.com->com_send_file(dir.file("big.gx"), "0:/user/big.gx", &Progress::callback,
                                      &progress, 99, "", kTimeout),
              com::COM_CANCELED);
    // Exactly one report: the cancel takes effect before the next block reports. The last request
    // is the "~M29" that closes the file, no file is kept, and stop_jog still answers.
    EXPECT_EQ(progress.reports.size(), 1u);
    EXPECT_EQ(link.sim.requests().back(), "~M29\r\n");
    EXPECT_TRUE(link.sim.state().files.empty()) << "a cancelled file is not kept";
    EXPECT_EQ(link.com->stop_jog(kTimeout), 0);
}

TEST(ComUpload, CancelBeforeTheUploadStartsIsNotLost) {
    TempDir dir;
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    comtest::writeFile(dir.file("a.gx"), "G1 X1\n");
    link.sim.clear_requests();

    // The user cancels while the upload still waits in the connection's queue.
    EXPECT_EQ(link.com->abort_start_print(), 0);
    EXPECT_EQ(
        link.com->start_print(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, "", kTimeout),
        com::COM_CANCELED);
    EXPECT_TRUE(link.sim.requests().empty()) << "nothing is sent for a cancelled upload";
    // The cancel belonged to that upload alone.
    EXPECT_EQ(
        link.com->start_print(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, "", kTimeout), 0);
}

TEST(ComUpload, EachCommandCarriesItsOwnCancelRequest) {
    TempDir dir;
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    comtest::writeFile(dir.file("a.gx"), "G1 X1\n");

    com::CancelToken first;
    com::CancelToken second;
    first.cancel();
    // The token is cancelled before its upload starts, so com_send_file gives COM_CANCELED.
    link.com->set_cancel_token(first);
    EXPECT_EQ(link.com->com_send_file(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, 99, "",
                                      kTimeout),
              com::COM_CANCELED);
    // A cancel that came while no upload ran does not reach a command that
    // brings its own request.
    link.com->abort_start_print();
    link.com->set_cancel_token(second);
    // The upload under the fresh token succeeds and the token stays uncancelled, so the earlier
    // idle abort did not reach it.
    EXPECT_EQ(link.com->com_send_file(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, 99, "",
                                      kTimeout),
              0);
    EXPECT_FALSE(second.cancelled());
}

TEST(ComUpload, InstallsFirmwareOnlyOnAWholeSucceedLine) {
    TempDir dir;
    comtest::writeFile(dir.file("fw.bin"), "FW");
    const std::string upload = "CMD M28 Received.\r\nWriting to file: 0:/sys/fw.bin\r\nok\r\n"
                               "CMD M29 Received.\r\nDone saving file.\r\nok\r\n";
    const struct {
        const char* answer;
        int result;
        size_t reports;
    } cases[] = {
        {"succeed", 0, 1},
        {"succeeded", com::COM_COMMAND_FAILURE, 0},
        {"failed", com::COM_COMMAND_FAILURE, 0},
    };
    // Each case answers M28, M29 and M600 in turn. Only a line reading exactly "succeed" counts as
    // installed and yields one progress report; "succeeded" or "failed" gives COM_COMMAND_FAILURE
    // and no report.
    for (const auto& c : cases) {
        RawPeer peer;
        peer.write(upload + "CMD M600 Received.\r\n" + c.answer + "\r\nok\r\n");
        Progress progress;
        EXPECT_EQ(peer.link().update_firmware(dir.file("fw.bin"), "0:/sys/fw.bin",
                                              &Progress::callback, &progress,
                                              "5d41402abc4b2a76b9719d911017c592", kTimeout),
                  c.result)
            << c.answer;
        EXPECT_EQ(progress.reports.size(), c.reports);
        const std::string sent = peer.received();
        // "~M600\r\n" is 7 bytes and ends what was sent in every case, so the install request goes
        // out whatever the answer turns out to be.
        EXPECT_EQ(sent.substr(sent.size() - 7), "~M600\r\n") << sent;
    }
    // Against the simulator, the same call records the path as installed.
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    ASSERT_EQ(link.com->update_firmware(dir.file("fw.bin"), "0:/sys/fw.bin", nullptr, nullptr, "",
                                        kTimeout),
              0);
    EXPECT_EQ(link.sim.state().installed, std::vector<std::string>{"0:/sys/fw.bin"});
}

TEST(ComUpload, PrintsStoredFilesOnly) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    link.sim.update([](comsim::PrinterState& s) { s.files["0:/user/stored.gx"].data = "G1 X1\n"; });
    // A missing file gives COM_COMMAND_FAILURE and leaves the machine Ready; a stored file starts
    // printing; a name with a newline is refused as COM_INVALID_ARGS.
    EXPECT_EQ(link.com->start_remote_print("0:/user/missing.gx", kTimeout),
              com::COM_COMMAND_FAILURE);
    EXPECT_EQ(link.sim.state().machine, comsim::Machine::Ready);
    EXPECT_EQ(link.com->start_remote_print("0:/user/stored.gx", kTimeout), 0);
    EXPECT_EQ(link.sim.state().machine, comsim::Machine::Printing);
    EXPECT_EQ(link.com->start_remote_print("a\nb", kTimeout), com::COM_INVALID_ARGS);
}

// --- stored files ---

std::string bigEndian(uint32_t v) {
    // Four bytes, most significant first: 0x00000102 gives 00 00 01 02.
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// Builds a raw M661 answer: the text reply, a four-byte list marker and the count, then for each
// name a four-byte entry marker, its length and its bytes. The count is written as given, so it
// can differ from the number of names.
std::string listReply(uint32_t count, const std::vector<std::string>& names) {
    std::string reply = "CMD M661 Received.\r\nok\r\n\x44\xAA\xAA\x44" + bigEndian(count);
    for (const std::string& name : names)
        reply += "\x3A\x3A\xA3\xA3" + bigEndian(static_cast<uint32_t>(name.size())) + name;
    return reply;
}

TEST(ComStoredFiles, ListsTheNamesInReplyOrder) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    std::vector<std::string> names;
    // An empty list is still a success, with no names.
    EXPECT_EQ(link.com->get_file_list(names, kTimeout), 0) << "an empty list is an answer";
    EXPECT_TRUE(names.empty());
    // b is added before a, yet a is expected first, so the order comes from the reply and not from
    // insertion.
    link.sim.update([](comsim::PrinterState& s) {
        s.files["0:/user/b.gx"].data = "b";
        s.files["0:/user/a.gx"].data = "a";
    });
    EXPECT_EQ(link.com->get_file_list(names, kTimeout), 0);
    const std::vector<std::string> expected = {"0:/user/a.gx", "0:/user/b.gx"};
    EXPECT_EQ(names, expected);
}

TEST(ComStoredFiles, ChecksTheListBeforeTrustingIt) {
    const struct {
        std::string reply;
        int result;
        std::vector<std::string> names;
    } cases[] = {
        {listReply(0, {}), 0, {}},
        {listReply(2, {"one", std::string("tw\0o", 4)}), 0, {"one", "tw"}},
        {listReply(1, {std::string(127, 'n')}), 0, {std::string(127, 'n')}},
        {listReply(1, {std::string(128, 'n')}), com::COM_UNKNOWN_ERROR, {}},
        {"CMD M661 Received.\r\nok\r\n\x44\xAA\xAA\x45" + bigEndian(1), com::COM_UNKNOWN_ERROR, {}},
        {listReply(2, {"one"}).replace(listReply(2, {"one"}).size() - 11, 1, "\x3B"),
         com::COM_UNKNOWN_ERROR,
         {}},
        {"CMD M661 Received.\r\nnot ok\r\n", com::COM_COMMAND_FAILURE, {}},
    };
    // Zero names is fine, and a name with a NUL inside ends at the NUL ("tw"). 127 bytes are
    // accepted and 128 refused. A changed list marker fails, and so does the entry marker changed
    // at size - 11, which is the last entry's first marker byte: 4 marker + 4 length + 3 for
    // "one". "not ok" is a command failure. Each failure here leaves names empty.
    for (const auto& c : cases) {
        RawPeer peer;
        peer.write(c.reply);
        std::vector<std::string> names;
        EXPECT_EQ(peer.link().get_file_list(names, kTimeout), c.result);
        EXPECT_EQ(names, c.names);
        // Only the single request is written, whatever the reply.
        EXPECT_EQ(peer.received(), "~M661\r\n");
        // Whatever was wrong, the next command finds its own reply.
        peer.write("CMD M112 Received.\r\nok\r\n");
        EXPECT_EQ(peer.link().stop_jog(kTimeout), 0);
    }
}

TEST(ComStoredFiles, EndsAListCutShortByThePrinter) {
    RawPeer peer;
    // Three names are announced, but only one comes before the peer closes. With time-out 0, only
    // the close ends the wait.
    peer.write(listReply(3, {"first"}));
    peer.finish();
    std::vector<std::string> names;
    EXPECT_EQ(peer.link().get_file_list(names, 0), com::COM_UNKNOWN_ERROR);
    EXPECT_EQ(names, std::vector<std::string>{"first"}) << "names read before the failure stay";
}

// Builds a .gx file: the 11-byte "xgcode 1.0\n" padded to 16 bytes, three little-endian 32-bit
// offsets at 16, 20 and 24, padding up to 58, then the small image, the large image and the
// G-code. With "BM small" (8 bytes) as the small image, the offsets are 58, 66, and 66 plus the
// large image's size.
std::string gxFile(const std::string& small, const std::string& large, const std::string& gcode) {
    std::string header("xgcode 1.0\n", 11);
    header.resize(16, '\0');
    const auto le = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header += static_cast<char>(v >> (8 * i));
    };
    le(58);
    le(static_cast<uint32_t>(58 + small.size()));
    le(static_cast<uint32_t>(58 + small.size() + large.size()));
    header.resize(58, '\0');
    return header + small + large + gcode;
}

TEST(ComStoredFiles, ReadsThumbnails) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    const std::string png = "\x89PNG\r\n\x1a\n" + comtest::pattern(3000);
    link.sim.update([&](comsim::PrinterState& s) {
        s.files["0:/user/a.gx"].data = gxFile("BM small", png, "G1 X1\n");
        s.files["0:/user/b.gx"].data = gxFile("BM small", "", "G1 X1\n");
        s.files["0:/user/c.gcode"].data = "G1 X1\n";
    });
    std::vector<unsigned char> image;
    // get_file_info gives the large image, or the small one when the large is empty. A file
    // without the header fails with an empty image, and a 122-character name is refused as
    // invalid.
    ASSERT_EQ(link.com->get_file_info("0:/user/a.gx", image, kTimeout), 0);
    EXPECT_EQ(std::string(image.begin(), image.end()), png);
    ASSERT_EQ(link.com->get_file_info("0:/user/b.gx", image, kTimeout), 0);
    EXPECT_EQ(std::string(image.begin(), image.end()), "BM small");
    EXPECT_EQ(link.com->get_file_info("0:/user/c.gcode", image, kTimeout), com::COM_UNKNOWN_ERROR)
        << "a file without a picture has a thumbnail of length 0";
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(link.com->get_file_info(std::string(122, 'n'), image, kTimeout),
              com::COM_INVALID_ARGS);
    EXPECT_EQ(link.com->stop_jog(kTimeout), 0);
}

TEST(ComStoredFiles, ChecksAThumbnailsLengthBeforeAllocating) {
    const std::string head = "CMD M662 Received.\r\nok\r\n";
    const struct {
        std::string reply;
        bool closeAfter;
    } cases[] = {
        {head + "\x2A\x2A\xA2\xA2" + bigEndian(0), false},
        {head + "\x2A\x2A\xA2\xA2" + bigEndian(0xFFFFFFF0u) + "data", false},
        {head + "\x2A\x2A\xA2\xA2" + bigEndian(com::Com::max_thumbnail_size + 1), false},
        {head + "\x2B\x2A\xA2\xA2" + bigEndian(4) + "data", false},
        {head + "\x2A\x2A\xA2\xA2" + bigEndian(100) + "only some bytes", true},
    };
    // A length of 0, a length of 0xFFFFFFF0, max_thumbnail_size + 1, a changed first marker byte,
    // and a length of 100 with only 15 bytes before the peer closes each give COM_UNKNOWN_ERROR
    // and an empty image, after the single M662 request.
    for (const auto& c : cases) {
        RawPeer peer;
        peer.write(c.reply);
        if (c.closeAfter)
            peer.finish();
        std::vector<unsigned char> image;
        EXPECT_EQ(peer.link().get_file_info("0:/user/a.gx", image, kTimeout),
                  com::COM_UNKNOWN_ERROR);
        EXPECT_TRUE(image.empty());
        EXPECT_EQ(peer.received(), "~M662 0:/user/a.gx\r\n");
    }
}

// A printer slower than a command's time-out still sends the reply the
// command gave up on. The printer answers in turn, so the rest of that reply
// comes before the next request's own: it must not be taken for it. An
// upload that read it failed at its opening and left the printer waiting for
// data that never came.
TEST(ComLateReplies, TheRestOfAReplyGivenUpOnIsNotTakenForTheNextOne) {
    TempDir dir;
    const std::string job = ";LAYER:0\nG1 X1\n;LAYER:1\nG1 X2\n";
    comtest::writeFile(dir.file("cube.gx"), job);
    const struct {
        const char* what;
        std::function<int(com::Com&)> next;
        const char* request; // the first request it writes
    } cases[] = {
        {"an upload",
         [&](com::Com& c) {
             return c.start_print(dir.file("cube.gx"), "0:/user/cube.gx", nullptr, nullptr, "",
                                  kTimeout);
         },
         "~M28 "},
        {"a command", [](com::Com& c) { return c.stop_jog(kTimeout); }, "~M112"},
        {"a query",
         [](com::Com& c) {
             int t0, t0Target, t1, t1Target, bed, bedTarget;
             return c.get_temp(t0, t0Target, t1, t1Target, bed, bedTarget, kTimeout);
         },
         "~M105"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimLink link(comtest::stillOptions());
        ASSERT_EQ(link.connect(), 0);
        // Its lines come far later than the link's quiet time after input
        // thrown away (drain_ms): the next request has been written by then.
        comsim::Faults slow;
        // A 250 ms reply delay against the 30 ms time-out below makes get_machine_status give up
        // while its reply still comes later.
        slow.reply_delay_ms = 250;
        link.sim.set_faults(slow);
        // Eight ints and three strings take the status outputs, which the test ignores.
        int n[8];
        std::string status, moveMode, file;
        ASSERT_EQ(link.com->get_machine_status(n[0], n[1], n[2], status, moveMode, file, n[3], n[4],
                                               n[5], n[6], n[7], 30),
                  com::COM_TIMEOUT);
        // Faults and recorded requests are both cleared, so the front request is the next
        // operation's own.
        link.sim.set_faults(comsim::Faults());
        link.sim.clear_requests();
        EXPECT_EQ(c.next(*link.com), 0);
        ASSERT_FALSE(link.sim.requests().empty());
        // rfind at position 0 tests whether the first request starts with the expected text.
        EXPECT_EQ(link.sim.requests().front().rfind(c.request, 0), 0u)
            << link.sim.requests().front();
        // The printer is left taking requests, not waiting for upload data.
        EXPECT_EQ(link.com->stop_jog(kTimeout), 0);
        const comsim::PrinterState state = link.sim.state();
        const auto stored = state.files.find("0:/user/cube.gx");
        // A stored file is expected only in the upload case. There it must match the job and be
        // the printer's current file, which shows that the upload opened and closed normally.
        ASSERT_EQ(stored != state.files.end(), c.request == std::string("~M28 "));
        if (stored != state.files.end()) {
            EXPECT_TRUE(stored->second.data == job);
            EXPECT_EQ(state.current_file, "0:/user/cube.gx");
        }
    }
}

} // namespace
