#pragma once
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/contexto.h"
#include "chaveiromemoria.h"
#include "roteiro.h"

namespace finvora::teste {

/// One test's world: its own program folder (FINVORA_DIR), settings file, autostart folder,
/// a fixed clock, scripted dialogs and shell, and a form registry.
class Ambiente
{
public:
    explicit Ambiente(QDate hoje = QDate(2026, 12, 17));
    ~Ambiente();

    QString pasta() const { return m_dir.path(); }
    QString arquivo(const QString &nome) const { return m_dir.filePath(nome); }

    QTemporaryDir m_dir;
    ConfiguracoesQSettings config;
    InteracaoRoteirizada interacao;
    ShellGravado shell;
    RelogioFixo relogio;
    Janelas janelas;
    Contexto ctx;
    /// The keyring of the test's context.
    std::shared_ptr<ChaveiroMemoria> chaveiro = std::make_shared<ChaveiroMemoria>();
};

/// A control of a window by its objectName; fails naming the control.
template <class W> W *achar(QObject &janela, const char *nome)
{
    if (auto *w = janela.findChild<W *>(QString::fromLatin1(nome)))
        return w;
    throw std::runtime_error(std::string("controle ausente: ") + nome);
}

/// Types any text, accents included, as key presses (QTest::keyClicks aborts on non-ASCII).
void digitar(QWidget *alvo, const QString &texto);

/// Runs pending deferred deletes and events.
void processar();

} // namespace finvora::teste
