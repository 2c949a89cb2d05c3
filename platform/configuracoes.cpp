/*
 * Keeps text values in INI files through one QSettings object per application name, opened on
 * first use and held for the life of the store. Reads, writes and removals share that cache and
 * sync with the file at once.
 */
#include "platform/configuracoes.h"

#include <QSettings>

namespace finvora {

namespace {
// "Configurações\relatorio" is a section nested in "Configurações": its keys stand apart from
// the parent's. QSettings nests groups with "/", so the backslash becomes one.
QString chaveCompleta(const QString &secao, const QString &chave)
{
    // Section "A\b" with key "c" becomes "A/b/c".
    return QString(secao).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') + chave;
}
} // namespace

ConfiguracoesQSettings::ConfiguracoesQSettings(QString pasta) : m_pasta(std::move(pasta)) {}
ConfiguracoesQSettings::~ConfiguracoesQSettings() = default;

QSettings &ConfiguracoesQSettings::settings(const QString &aplicacao)
{
    // A new name first gets an empty pointer here and is filled below, so arquivos() can
    // dereference each entry it finds.
    auto &s = m_abertos[aplicacao];
    if (!s) {
        if (m_pasta.isEmpty())
            s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, AplicacaoPadrao, aplicacao);
        else
            s = std::make_unique<QSettings>(m_pasta + QLatin1Char('/') + aplicacao + QStringLiteral(".ini"),
                                            QSettings::IniFormat);
    }
    return *s;
}

QString ConfiguracoesQSettings::arquivo(const QString &aplicacao)
{
    return settings(aplicacao).fileName();
}

QStringList ConfiguracoesQSettings::arquivos()
{
    // Asking for the default file opens it if needed, so the list is never empty and starts with
    // the program's own file; the loop then skips it as a duplicate.
    QStringList lista{arquivo(AplicacaoPadrao)};
    for (const auto &[aplicacao, s] : m_abertos)
        if (!lista.contains(s->fileName()))
            lista << s->fileName();
    return lista;
}

QString ConfiguracoesQSettings::lerValor(const QString &aplicacao, const QString &secao, const QString &chave,
                                         const QString &padrao)
{
    QSettings &s = settings(aplicacao);
    s.sync();  // another window (or program) may have written since
    const QVariant v = s.value(chaveCompleta(secao, chave));
    if (!v.isValid())
        return padrao;
    return v.toString();
}

bool ConfiguracoesQSettings::gravarValor(const QString &aplicacao, const QString &secao, const QString &chave,
                                          const QString &valor)
{
    QSettings &s = settings(aplicacao);
    s.setValue(chaveCompleta(secao, chave), valor);
    // setValue only changes memory; the file is written here, so the status must be asked for
    // afterwards.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool ConfiguracoesQSettings::removerValor(const QString &aplicacao, const QString &secao, const QString &chave)
{
    QSettings &s = settings(aplicacao);
    s.remove(chaveCompleta(secao, chave));
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace finvora
