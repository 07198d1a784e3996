// Short runs by default; scripts/fuzz makes them long.

#include "CompleteFile.h"
#include "FileTest.h"
#include "model/Schema.h"
#include "model/XmlFormat.h"
#include "support/model/FileBuilder.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int Setting(const char* variable, int fallback)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

/// The complete file cut into one small file for each collection, so that a mutation hits what is being read.
QByteArrayList SeedFiles()
{
    const auto complete = MakeCompleteFile();
    QByteArrayList seeds;
    for (const auto part : CNySchema::ClassOf(*complete->GetMenuGroup()).parts) {
        CNyCustSection file;
        part(*file.GetMenuGroup()).CopyFrom(&part(*complete->GetMenuGroup()));
        seeds.append(WriteXml(file));
    }
    complete->GetMenuGroup()->CopyFrom(CNyCustSection().GetMenuGroup());
    return seeds << WriteXml(*complete);
}

class Stress : public FileTest
{
protected:
    qsizetype Below(qsizetype limit) { return static_cast<qsizetype>(m_random() % std::max<qsizetype>(limit, 1)); }

    QByteArray AnyLine(const QByteArray& content)
    {
        const QByteArrayList lines = content.split('\n');
        return lines[Below(lines.size())] + '\n';
    }

    QByteArray Mutate(QByteArray content, const QByteArray& donor)
    {
        static const QByteArrayList tokens =
            QByteArray("< > /> </ \" ' & &#0; &#x1F600; &#xD800; &lt; {# {#0000} {#D800} } <!-- --> <? ?> <![CDATA[ "
                       "<!DOCTYPE : xmlns:a='b' - 2147483647 99999999999 true \r \t \xC3 \xEF\xBF\xBE \xEF\xBB\xBF")
                .split(' ');
        const qsizetype anywhere = Below(content.size());
        const qsizetype inValue = content.indexOf("=\"", anywhere) + 2;
        const qsizetype lineStart = content.indexOf('\n', anywhere) + 1;
        const std::function<void()> mutations[] = {
            [&] { content.replace(anywhere, 1, QByteArray(1, static_cast<char>(m_random()))); },
            [&] { content.remove(anywhere, 1 + Below(40)); },
            [&] { content.insert(anywhere, tokens[Below(tokens.size())]); },
            [&] { content.insert(inValue, tokens[Below(tokens.size())]); },
            [&] { content.insert(lineStart, AnyLine(donor)); },
            [&] { content.insert(lineStart, AnyLine(content).repeated(1 + Below(3))); },
            [&] { content.remove(lineStart, content.indexOf('\n', lineStart) - lineStart); },
        };
        mutations[Below(std::size(mutations))]();
        return content;
    }

    std::mt19937 m_random{static_cast<unsigned>(Setting("TAILOR_FUZZ_SEED", 1))};
};

} // namespace

TEST_F(Stress, AMutatedFileIsRefusedOrSurvivesSaving)
{
    const QByteArrayList seeds = SeedFiles();
    const CNyCustSection untouched;
    const int inputs = Setting("TAILOR_FUZZ_INPUTS", 2000);
    int accepted = 0;
    for (int input = 0; input < inputs; ++input) {
        QByteArray content = seeds[Below(seeds.size())];
        for (qsizetype count = 1 + Below(3); count > 0; --count)
            content = Mutate(content, seeds[Below(seeds.size())]);
        // Some file systems flush a file that is overwritten, but not a new one.
        QFile::remove(Path());
        CNyCustSection file;
        if (!file.Load(Write(content))) {
            ASSERT_TRUE(file.IsEqualTo(&untouched)) << content.constData();
            continue;
        }
        ++accepted;
        CNyCustSection reloaded;
        ASSERT_NO_THROW(ReadXml(WriteXml(file), reloaded)) << content.constData();
        ASSERT_TRUE(reloaded.IsEqualTo(&file)) << content.constData();
    }
    RecordProperty("accepted", accepted);
    EXPECT_GT(accepted, inputs / 50) << "The mutations are too coarse to reach the model.";
}

TEST_F(Stress, AKillWhileSavingLeavesTheOldFileOrTheNew)
{
    FileBuilder first("FIRST");
    FileBuilder second("SECOND");
    first.Command("Line")->SetMacro(QString(20'000, 'a'));
    second.Command("Line")->SetMacro(QString(60'000, 'b'));
    const QByteArrayList versions = {WriteXml(*first.File()), WriteXml(*second.File())};
    ASSERT_TRUE(first.File()->SaveAs(Path()));

    for (int round = Setting("TAILOR_FUZZ_KILLS", 20); round > 0; --round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The alarm ends the saver if the test itself is killed.
            alarm(10);
            while (second.File()->SaveAs(Path()) && first.File()->SaveAs(Path())) {
            }
            _exit(EXIT_FAILURE);
        }
        usleep(static_cast<useconds_t>(Below(50'000)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "A save failed.";
        ASSERT_TRUE(versions.contains(Read(Path())));
    }
}
