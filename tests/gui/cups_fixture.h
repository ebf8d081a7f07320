// SPDX-License-Identifier: GPL-3.0-or-later
// A private CUPS server for the printing tests: its own configuration folder and socket
// (the client is pointed at it with CUPS_SERVER, so the system's queues are never
// touched), with a cups-pdf queue as its default whose PDFs land in the test's folder.
//
// Needs root (cups-pdf's backend runs only under a root cupsd), cupsd, lpadmin, the
// cups-pdf backend and its PPD, and pdftoppm; start() says why not when it cannot. With
// the server up, lpstat (cups-client) must answer too.
//
// cups-pdf reads the configuration of its queue from /etc/cups/cups-pdf-<queue>.conf, a
// folder built into it. That file is the one thing the test leaves outside its temporary
// folder: a watcher process removes it when the test ends, also by a crash, and a new run
// removes those that earlier runs left behind.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace cupstest {

inline const char* const kBackend = "/usr/lib/cups/backend/cups-pdf";
inline const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
inline const char* const kCupsConfig = "/etc/cups";
inline const char* const kQueuePrefix = "suradnice-test-";

/// Runs a tool to its end, its output dropped; its exit code.
inline int run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

inline bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

class PrivateCups {
public:
    /// Points this process's CUPS requests at the server, which is not running yet: call
    /// it before Qt's print support first asks for a printer.
    bool prepare() {
        if (!dir_.isValid())
            return false;
        qputenv("CUPS_SERVER", QFile::encodeName(dir_.filePath(QStringLiteral("cups.sock"))));
        queue_ = QLatin1String(kQueuePrefix) + QString::number(QCoreApplication::applicationPid());
        queueConf_ = QStringLiteral("%1/cups-pdf-%2.conf").arg(QLatin1String(kCupsConfig), queue_);
        removeStaleQueueConfigs();
        return true;
    }

    ~PrivateCups() { stop(); }

    void stop() {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(5000);
            }
        }
        if (!queueConf_.isEmpty())
            QFile::remove(queueConf_);
    }

    const QString& queue() const { return queue_; }
    /// The test's temporary folder (the server's and the tests' files).
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    /// Starts the server and its queue once; false, and why, when it cannot.
    bool start(QString* whyNot) {
        if (serverUp_)
            return true;
        const QString cupsdPath =
            QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
        const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"),
                                                               {QStringLiteral("/usr/sbin")});
        if (cupsdPath.isEmpty() || lpadmin.isEmpty()) {
            *whyNot = QStringLiteral("CUPS (cupsd, lpadmin) is not installed");
            return false;
        }
        if (!QFile::exists(QString::fromLatin1(kBackend)) ||
            !QFile::exists(QString::fromLatin1(kPpd))) {
            *whyNot = QStringLiteral("cups-pdf (printer-driver-cups-pdf) is not installed");
            return false;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
            *whyNot = QStringLiteral("pdftoppm (poppler-utils) is not installed");
            return false;
        }
        if (geteuid() != 0) {
            *whyNot = QStringLiteral("printing through cups-pdf needs root (its backend runs only "
                                     "under a root cupsd)");
            return false;
        }

        // The server's own folders; its filters run as lp and must reach them.
        const QString root = dir_.path();
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        for (const char* sub : {"state", "cache", "spool", "tmp", "log", "out", "pdfspool"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        const auto path = [&](const char* sub) {
            return root + QLatin1Char('/') + QLatin1String(sub);
        };
        run(QStringLiteral("chgrp"),
            {QStringLiteral("lp"), path("state"), path("cache"), path("spool"), path("tmp")});
        run(QStringLiteral("chmod"), {QStringLiteral("0770"), path("cache"), path("spool")});
        run(QStringLiteral("chmod"), {QStringLiteral("1770"), path("tmp")});
        run(QStringLiteral("chmod"), {QStringLiteral("0755"), path("state")});
        run(QStringLiteral("chmod"), {QStringLiteral("0777"), path("out"), path("pdfspool")});

        const QString socket = path("cups.sock");
        bool written = writeFile(
            path("cupsd.conf"),
            QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nBrowseLocalProtocols none\n"
                           "WebInterface No\nDefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                           "    Allow all\n  </Limit>\n</Policy>\n")
                .arg(socket));
        written =
            written &&
            writeFile(path("cups-files.conf"),
                      QStringLiteral("ServerRoot %1\nStateDir %1/state\nCacheDir %1/cache\n"
                                     "RequestRoot %1/spool\nTempDir %1/tmp\n"
                                     "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                     "PageLog %1/log/page_log\nPrintcap %1/printcap\n"
                                     "User lp\nGroup lp\nSystemGroup root\nFileDevice No\n")
                          .arg(root));
        // The watcher, in a session of its own so that nothing that ends this process's
        // group ends it too: it removes the queue's configuration once this process is gone.
        if (!QProcess::startDetached(
                QStringLiteral("setsid"),
                {QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral(
                     "while kill -0 \"$0\" 2>/dev/null; do sleep 1; done; rm -f -- \"$1\""),
                 QString::number(QCoreApplication::applicationPid()), queueConf_})) {
            *whyNot = QStringLiteral("cannot start the watcher that removes %1").arg(queueConf_);
            return false;
        }
        // cups-pdf reads the configuration of the queue's instance: the test's own folders.
        written = written &&
                  writeFile(queueConf_,
                            QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/pdfspool\n"
                                           "Log %1/log\nGrp lp\n")
                                .arg(root));
        if (!written) {
            *whyNot =
                QStringLiteral("cannot write the server's configuration (or %1)").arg(queueConf_);
            return false;
        }

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // The server ends with the test, also when the test crashes.
        cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        cupsd_.setStandardOutputFile(path("log/cupsd.out"));
        cupsd_.start(cupsdPath, {QStringLiteral("-f"), QStringLiteral("-c"), path("cupsd.conf"),
                                 QStringLiteral("-s"), path("cups-files.conf")});
        if (!cupsd_.waitForStarted(10000)) {
            *whyNot = QStringLiteral("cupsd does not start");
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket) && waited.elapsed() < 20000 &&
               cupsd_.state() == QProcess::Running)
            QTest::qWait(100);
        if (!QFile::exists(socket)) {
            *whyNot = QStringLiteral("cupsd does not listen on its socket");
            return false;
        }
        // Queues are not kept across restarts of the server: add it each time.
        const int added = run(lpadmin, {QStringLiteral("-p"), queue_, QStringLiteral("-v"),
                                        QStringLiteral("cups-pdf:/") + queue_, QStringLiteral("-m"),
                                        QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"),
                                        QStringLiteral("-E")});
        const int madeDefault = run(lpadmin, {QStringLiteral("-d"), queue_});
        if (added != 0 || madeDefault != 0) {
            *whyNot = QStringLiteral("lpadmin cannot add the cups-pdf queue");
            return false;
        }
        serverUp_ = true;
        return true;
    }

    /// The jobs of the queue, finished ones too; -1 when lpstat cannot list them.
    int jobCount() {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"),
                     {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue_});
        if (!lpstat.waitForFinished(10000) || lpstat.exitStatus() != QProcess::NormalExit ||
            lpstat.exitCode() != 0)
            return -1;
        return static_cast<int>(QString::fromLocal8Bit(lpstat.readAllStandardOutput())
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                    .size());
    }

    /// The PDFs cups-pdf has written.
    QStringList printedFiles() const {
        return QDir(dir_.filePath(QStringLiteral("out")))
            .entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }

    /// Waits for a PDF that was not there before; its path, or empty after 90 s.
    QString waitForNewPdf(const QStringList& before) {
        QString pdf;
        QElapsedTimer waited;
        waited.start();
        while (pdf.isEmpty() && waited.elapsed() < 90000) {
            for (const QString& name : printedFiles())
                if (!before.contains(name))
                    pdf = dir_.filePath(QStringLiteral("out/") + name);
            QTest::qWait(200);
        }
        // cups-pdf renames the file into place when it is complete; give it a moment.
        if (!pdf.isEmpty())
            QTest::qWait(500);
        return pdf;
    }

private:
    /// Removes the cups-pdf configurations of the test queues whose test process is gone.
    static void removeStaleQueueConfigs() {
        const QDir config(QString::fromLatin1(kCupsConfig));
        const QString prefix = QStringLiteral("cups-pdf-") + QLatin1String(kQueuePrefix);
        for (const QString& name :
             config.entryList({prefix + QStringLiteral("*.conf")}, QDir::Files)) {
            bool isNumber = false;
            const qint64 pid = name.mid(prefix.size()).chopped(5).toLongLong(&isNumber);
            if (isNumber && !QFile::exists(QStringLiteral("/proc/%1").arg(pid)))
                QFile::remove(config.filePath(name));
        }
    }

    QTemporaryDir dir_;
    QString queue_;
    QString queueConf_;
    QProcess cupsd_;
    bool serverUp_ = false;
};

} // namespace cupstest
