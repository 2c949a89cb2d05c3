#pragma once
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "platform/interacao.h"
#include "platform/shell.h"

namespace finvora::teste {

/// The dialogs of a test: answers are queued in order and every text shown is recorded.
/// A dialog that needs an answer and has none fails the test instead of blocking.
class InteracaoRoteirizada final : public Interacao
{
public:
    enum class Tipo { Mensagem, Entrada, Abrir, Salvar, Impressao, Visualizar };
    struct Vista
    {
        Tipo tipo;
        QString titulo;
        QString texto;
        Botoes botoes = Botoes::Ok;
        Icone icone = Icone::Nenhum;
        QString inicial = {};  // the path or name an open or save dialog proposes
    };

    void responder(Resposta r) { m_respostas.enqueue(r); }
    void responderEntrada(std::optional<QString> texto) { m_respostas.enqueue(std::move(texto)); }
    /// The path the next open or save dialog returns ("" for cancel).
    void responderArquivo(const QString &caminho) { m_respostas.enqueue(caminho); }
    void responderImpressao(bool aceitar) { m_respostas.enqueue(aceitar); }
    /// Where a preview on a PDF printer (no system printer) saves its document.
    void salvarVisualizacaoEm(const QString &pdf) { m_pdfVisualizado = pdf; }

    const QList<Vista> &vistas() const { return m_vistas; }
    QStringList textos() const;
    void limpar() { m_vistas.clear(); }
    bool semRespostasPendentes() const { return m_respostas.isEmpty(); }

    Resposta mensagem(const QString &texto, const QString &titulo, Botoes botoes, Icone icone) override;
    std::optional<QString> entrada(const QString &pergunta, const QString &titulo, const QString &padrao) override;
    QString abrirArquivo(const QString &titulo, const QString &filtro, const QString &inicial) override;
    QString salvarArquivo(const QString &titulo, const QString &filtro, const QString &inicial) override;
    bool dialogoImpressao(QPrinter &impressora) override;
    void visualizarImpressao(QPrinter &impressora, const std::function<void(QPrinter *)> &desenhar) override;

private:
    using Item = std::variant<Resposta, std::optional<QString>, QString, bool>;
    template <class T> std::optional<T> proxima(const QString &oQue);
    QQueue<Item> m_respostas;
    QList<Vista> m_vistas;
    QString m_pdfVisualizado;
};

/// The shell of a test: records what was opened or started and answers as told.
class ShellGravado final : public Shell
{
public:
    bool abrir(const QString &c) override { abertos << c; return resultado; }
    bool iniciar(const QString &p, const QStringList &a) override
    {
        iniciados << (a.isEmpty() ? p : p + QLatin1Char(' ') + a.join(QLatin1Char(' ')));
        return resultado;
    }
    QStringList abertos;
    QStringList iniciados;
    bool resultado = true;
};

} // namespace finvora::teste
