// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

std::optional<int> answerCommandLine(int argc, const char* const* argv, const ProgramAbout& about)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QCommandLineParser parser;
    // Qt's options are single-dash words; read as bundles of letters,
    // -reverse would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Qt's own options are unknown here; QApplication takes them later.
    (void)parser.parse(arguments);
    if (parser.isSet(help)) {
        // Written here rather than by the parser, whose text needs a running
        // QCoreApplication for the program's name and leaves Qt's options out.
        std::printf("Usage: %s [option]...\n"
                    "%s\n"
                    "\n"
                    "  -h, --help       print this help and exit\n"
                    "  -v, --version    print the version and exit\n"
                    "\n"
                    "Qt's own options are passed on to Qt, among them\n"
                    "  -platform NAME   the window system: xcb, wayland, offscreen\n"
                    "  -style NAME      the widget style, such as Fusion\n",
                    about.name, about.summary);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", about.name, about.version);
        return 0;
    }
    return std::nullopt;
}
