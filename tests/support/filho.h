#pragma once
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <initializer_list>
#include <utility>

namespace finvora::teste {

/// Starts this test program again as a child process that runs only the test `teste`, with the
/// given variables in its environment: the half of a test that a kill interrupts at work. The
/// caller waits for the start and kills or ends it.
inline void iniciarFilho(QProcess &filho, const char *teste,
                         std::initializer_list<std::pair<const char *, QString>> variaveis)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[nome, valor] : variaveis)
        env.insert(QString::fromLatin1(nome), valor);
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QString::fromLatin1(teste)});
}

} // namespace finvora::teste
