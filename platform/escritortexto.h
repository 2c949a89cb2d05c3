#pragma once
#include <QString>

#include "platform/gravacaosegura.h"

namespace finvora {

/// Writes an export file: Windows-1252 text with CR LF line ends, into a temporary file that
/// takes the final name only when `concluir` succeeds, so no partial file is ever left.
class EscritorTexto
{
public:
    explicit EscritorTexto(const QString &caminho);
    /// False (with `erro()`) when the file cannot be created.
    bool abrir();
    /// Text as it is; a line break in it is written as CR LF and any other control character
    /// as a blank (values that must stay on one line are made so by their writer).
    void escrever(const QString &texto);
    void linha(const QString &texto = {});
    /// Writes what remains and gives the file its name; false (with `erro()`) on any failure.
    bool concluir();
    QString erro() const { return m_erro; }

private:
    void acrescentar(const QString &texto);
    void descarregar();
    GravacaoSegura m_arquivo;
    QString m_pendente;
    QByteArray m_bytes;  // the block being written, in Windows-1252
    QString m_erro;
    bool m_falhou = false;
    bool m_aberto = false;
};

} // namespace finvora
