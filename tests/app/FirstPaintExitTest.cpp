// The program started for timing: QUORVIN_EXIT_AT_FIRST_PAINT makes it end
// by itself once its main window has painted, saying when on its output.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <ctime>

namespace {

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

}  // namespace

TEST(FirstPaintExit, TheProgramEndsAtItsFirstPaintAndSaysWhen) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QUORVIN_EXIT_AT_FIRST_PAINT"), QStringLiteral("1"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  const long long started = MonotonicNs();
  program.start(QStringLiteral(QUORVIN_PROGRAM));
  ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end by itself";
  const long long ended = MonotonicNs();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);

  const QString out = QString::fromLatin1(program.readAllStandardOutput());
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^first-paint (\\d+)\\n$")).match(out);
  ASSERT_TRUE(m.hasMatch()) << out.toStdString();
  // The same clock as ours: the paint lies between the start and the end.
  const long long painted = m.captured(1).toLongLong();
  EXPECT_GT(painted, started);
  EXPECT_LT(painted, ended);
}
