#pragma once
#include <QString>
#include <QStringList>

namespace finvora {

/// Opens files and addresses with their associated program and starts other programs.
class Shell
{
public:
    virtual ~Shell() = default;
    /// A file path or an address ("https://…", "mailto:…"); false when nothing could open it.
    virtual bool abrir(const QString &caminhoOuEndereco) = 0;
    /// Starts a program without waiting for it.
    virtual bool iniciar(const QString &programa, const QStringList &argumentos = {}) = 0;
};

class ShellQt final : public Shell
{
public:
    bool abrir(const QString &caminhoOuEndereco) override;
    bool iniciar(const QString &programa, const QStringList &argumentos) override;
};

} // namespace finvora
