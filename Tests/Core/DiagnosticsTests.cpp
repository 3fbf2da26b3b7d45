#include "Tests/Helpers/StatusDocument.h"
#include "Tests/Helpers/Test.h"
#include "TunedeckCore/Diagnostics.h"
#include "TunedeckCore/Masking.h"

#include <QFile>

#include <sys/stat.h>

namespace tunedeck::test {
namespace {

TEST(Mask, HidesTokensCodesAndLongRuns) {
    const QString run = u"abcdefghij0123456789_-AZ"_s; // 24
    const std::vector<std::pair<QString, QString>> cases{
        {u"forBEARER \t\u00a0\n a b"_s, u"forBEARER \t\u00a0\n … b"_s},
        {u"bearer bearer x"_s, u"bearer … x"_s},
        {u"?a=b&START=x-1_Z&b ?start=é"_s, u"?a=b&START=…&b ?start=é"_s},
        {u"/"_s + run + u"xyz/mcp"_s, u"/abcd…/mcp"_s},
        {run + u"."_s + run + u"é"_s + run, u"abcd….abcd…éabcd…"_s},
        {u"?start="_s + run, u"?start=…"_s},
        {u"token=\""_s + run.repeated(1000) + u"\""_s, u"token=\"abcd…\""_s},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(Diagnostics::mask(text), masked) << text.toStdString();
        EXPECT_EQ(Diagnostics::mask(masked), masked) << "masked twice";
    }
}

TEST(MaskCredentials, HidesUnmistakableSecretsAndNothingElse) {
    const std::vector<std::pair<QString, QString>> cases{
        {u"http://ada:pw@x.example/a"_s, u"http://…@x.example/a"_s},
        {u"a?password=pw&b=1 TOKEN=t {\"api_key\": \"k\"}"_s, u"a?password=…&b=1 TOKEN=… {\"api_key\": \"…\"}"_s},
        {u"Set-Cookie: a=1; b=2\nnext"_s, u"Set-Cookie: …\nnext"_s},
        {u"Authorization: Basic eDp5"_s, u"Authorization: …"_s},
        {u"key AKIAABCDEFGHIJKLMNOP, sk-abcdefghijkl"_s, u"key AKIA…, sk-…"_s},
        {u"-----BEGIN EC PRIVATE KEY-----\nAA\n-----END EC PRIVATE KEY----- b"_s,
         u"-----BEGIN EC PRIVATE KEY-----… b"_s},
        {u"-----BEGIN PRIVATE KEY-----\nAA"_s, u"-----BEGIN PRIVATE KEY-----…"_s},
        {u"http://x.example/u/abc/mcp, http://x.example/abc/mcp"_s,
         u"http://x.example/u/…/mcp, http://x.example/…/mcp"_s},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(Diagnostics::maskCredentials(text), masked);
        EXPECT_EQ(Diagnostics::maskCredentials(masked), masked) << "masked twice";
    }
    for (const auto& text : {u"Authorization: Bearer …"_s, u"https://x.example/u/0123…/mcp"_s, u"mail ada@x.example"_s,
                             u"/home/ada/mcp"_s, u"wrong password: try again"_s, u"the token expired"_s,
                             u"yt-dlp 2025.10.22"_s, u"http://127.0.0.1:8765/local/mcp"_s, u"Cookies: none"_s,
                             u"task-12345678901234"_s, u"~/Music/sk-1.mp3"_s, u"-----BEGIN CERTIFICATE-----"_s}) {
        EXPECT_EQ(Diagnostics::maskCredentials(text), text);
    }
}

/// Quadratic time on any of these would exceed the time limit.
TEST(Mask, TakesLinearTimeAndHidesWhatItCannotRead) {
    EXPECT_EQ(Diagnostics::mask(u"a bearer b "_s + QChar(0xD800)), QString(u'…'));
    constexpr qsizetype million = 1'000'000;
    for (const auto& text :
         {QString(3 * million, u'x'), u"bearer"_s.repeated(million / 2), u"bearer "_s.repeated(million / 2),
          u"bearer"_s + QString(3 * million, u' '), u"?start="_s.repeated(million / 2),
          u"http://a/"_s.repeated(million / 4), u"password=\""_s.repeated(million / 4),
          u"-----BEGIN PRIVATE KEY-----"_s.repeated(million / 16),
          u"aaaaaaaaaaaaaaaaaaaaaaa."_s.repeated(million / 8)}) {
        EXPECT_LE(Diagnostics::mask(text).size(), text.size());
        EXPECT_LE(Diagnostics::maskCredentials(text).size(), text.size());
    }
}

class LogTail : public testing::Test {
protected:
    QStringList lines(const QByteArray& log, int limit = 50, std::int64_t tailBytes = 512 * 1024) const {
        return Diagnostics::warningLines(home.write(u"log"_s, log), limit, tailBytes);
    }

    TemporaryHome home;
};

TEST_F(LogTail, KeepsTheLastWarningsAndErrorsInOrder) {
    EXPECT_EQ(lines("t WARN a\nt INFO b\n\nt ERROR c\nWARN d\nt WARN\nt WARNING e\nt  WARN  f \xFF"),
              (QStringList{u"t WARN a"_s, u"t ERROR c"_s, u"t  WARN  f \uFFFD"_s}));
    EXPECT_EQ(lines("1 WARN \n2 WARN \n3 WARN \n", 2), (QStringList{u"2 WARN "_s, u"3 WARN "_s}));
}

TEST_F(LogTail, ReadsOnlyTheTail) {
    EXPECT_EQ(lines("1 WARN one\n2 WARN two\n", 50, 21), (QStringList{u" WARN one"_s, u"2 WARN two"_s}));
    QFile sparse(home.path(u"sparse"_s));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(1LL << 40) && sparse.seek(1LL << 40));
    sparse.write("\nt ERROR at the end\n");
    sparse.close();
    EXPECT_EQ(Diagnostics::warningLines(sparse.fileName(), 50, 4096), QStringList(u"t ERROR at the end"_s));
}

TEST_F(LogTail, IsEmptyWithoutARegularFileAndNeverBlocks) {
    const QString pipe = home.path(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(Diagnostics::warningLines(pipe, 50, 4096), QStringList());
}

const QDateTime moment(QDate(2025, 3, 1), QTime(18, 4, 5), Qt::UTC);

TEST(Diagnostics, OmitsUnknownParts) {
    Diagnostics::Input input{u"1.2.3"_s, {}, u"14.5"_s, u"Apple silicon"_s, {}, {}, {}, {}};
    EXPECT_EQ(Diagnostics::report(input, moment), uR"(Tunedeck diagnostics · 2025-03-01T18:04:05Z
App 1.2.3 · service not running
macOS 14.5 · Apple silicon
Assistants: none

Recent warnings and errors:
(none))"_s);
    input.status = *ServiceStatus::decode(statusDocument(R"("cloud":{"enabled":true,"base_url":"u"},
        "rekordbox_db":{"db_path":"d","rekordbox_running":false,"pending":[],"failed":[],"backups":[]})"));
    EXPECT_TRUE(Diagnostics::report(input, moment).contains(uR"(
Cloud: on
Downloads: /music (writable)
Import XML: /music/import.xml
Rekordbox library: v— · 0 pending · 0 failed
Assistants: none
)"_s));
}

TEST(Diagnostics, ReportsAllPartsAndMasksThem) {
    auto status = ServiceStatus::decode(statusDocument(R"("xml_version":"7","download_dir_writable":false,
        "cloud":{"enabled":true,"base_url":"u","protocol":3,"connected":false},
        "rekordbox_db":{"db_path":"d","rekordbox_running":true,"pending":[],"failed":[],"backups":[],
        "last_error":"Bearer secret","current_version":"42"})"));
    status->rekordboxDb->pending.resize(2);
    status->rekordboxDb->failed.resize(1);
    status->recentJobs.resize(6, {.jobId = u"j"_s, .state = u"done"_s, .playlist = u"p"_s, .message = u"m\n"_s});
    const auto toolbox = ToolboxReport::decode(R"({"installing":false,"error":"offline","manifest":"2025-03",
        "tools":[{"name":"yt-dlp","installed":"yt-dlp==2025.1","wanted":"w","ready":true},
        {"name":"ffmpeg","wanted":"w","ready":false}],"venvs":[{"name":"spotdl","wanted":"w","ready":true}]})");
    const AssistantLink telegram{.id = u"1"_s, .kind = u"telegram"_s, .lastUsedAt = u"t"_s};
    const AssistantLink claude{.id = u"2"_s, .kind = u"claude"_s, .lastUsedAt = u"t"_s};
    const Diagnostics::Input input{u"1.2.3"_s, u"2.0"_s, u"14.5"_s,          u"Intel (x86_64)"_s,
                                   *status,    *toolbox, {telegram, claude}, {u"t WARN one"_s, u"t ERROR two"_s}};
    EXPECT_EQ(Diagnostics::report(input, moment.toOffsetFromUtc(3600)), uR"(Tunedeck diagnostics · 2025-03-01T18:04:05Z
App 1.2.3 · service 2.0
macOS 14.5 · Intel (x86_64)
Cloud: on · protocol 3 · not connected
Downloads: /music (NOT writable)
Import XML: /music/import.xml · v7
Rekordbox library: v42 · 2 pending · 1 failed · Rekordbox open
  last error: Bearer …
Job j done: m�
Job j done: m�
Job j done: m�
Job j done: m�
Job j done: m�
Tools: yt-dlp 2025.1, ffmpeg missing (not ready)
  toolbox error: offline
  manifest: 2025-03
Assistants: Telegram (not used yet), Claude (used)

Recent warnings and errors:
t WARN one
t ERROR two)"_s);
}

} // namespace
} // namespace tunedeck::test
