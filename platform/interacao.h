#pragma once
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace finvora {

enum class Botoes { Ok, OkCancelar, SimNao, SimNaoCancelar };
enum class Icone { Nenhum, Critico, Pergunta, Exclamacao, Informacao };
enum class Resposta { Ok, Cancelar, Sim, Nao };

/// Every modal exchange with the user: message and input boxes, file and print dialogs.
/// Windows never open a modal dialog themselves, so tests can script every answer.
class Interacao
{
public:
    virtual ~Interacao() = default;

    virtual Resposta mensagem(const QString &texto, const QString &titulo, Botoes botoes = Botoes::Ok,
                              Icone icone = Icone::Nenhum) = 0;
    /// Input box; nothing when cancelled.
    virtual std::optional<QString> entrada(const QString &pergunta, const QString &titulo,
                                           const QString &padrao = {}) = 0;
    /// Open and save dialogs. The filter is written as the program always wrote it,
    /// "Arquivo texto (*.txt)|*.txt|Todos|*.*". An empty result means the user cancelled.
    virtual QString abrirArquivo(const QString &titulo, const QString &filtro, const QString &inicial = {}) = 0;
    /// The save dialog never asks before an existing file: the callers replace it as they write.
    virtual QString salvarArquivo(const QString &titulo, const QString &filtro, const QString &inicial = {}) = 0;
    /// The print dialog on the given printer; false when cancelled.
    virtual bool dialogoImpressao(QPrinter &impressora) = 0;
    /// The print preview; `desenhar` paints the document on the printer it is given.
    virtual void visualizarImpressao(QPrinter &impressora, const std::function<void(QPrinter *)> &desenhar) = 0;

    // The program's standard messages, written once.
    /// "Ocorreu o seguinte erro: " + description, title "Erro", critical icon.
    void erro(const QString &descricao);
    /// "Ocorreu o seguinte erro " + `operacao` + ": " + description ("ao tentar cadastrar os dados").
    void erroAo(const QString &operacao, const QString &descricao);
    /// The printer failure message, title "Erro".
    void erroImpressao();
    /// "Os seguintes dados estão em branco: ", then each field name on a line of its own after
    /// an empty line; exclamation icon, title "Erro".
    void camposEmBranco(const QStringList &campos);
    /// The same for amounts that are not numbers: "Os seguintes dados são inválidos: ".
    void camposInvalidos(const QStringList &campos);
    /// A heading followed by a line break and, for each field, a line break and its name.
    static QString listaDeCampos(const QString &cabecalho, const QStringList &campos);
    void info(const QString &texto, const QString &titulo = QStringLiteral("Info"));
    /// Yes/No question; true for Yes.
    bool perguntar(const QString &texto, const QString &titulo);

    static QString textoErroImpressao();
};

/// Converts "Texto (*.txt)|*.txt|Todos|*.*" to Qt's "Texto (*.txt);;Todos (*.*)".
QString filtroQt(const QString &filtro);

/// The real dialogs.
class InteracaoQt final : public Interacao
{
public:
    Resposta mensagem(const QString &texto, const QString &titulo, Botoes botoes, Icone icone) override;
    std::optional<QString> entrada(const QString &pergunta, const QString &titulo, const QString &padrao) override;
    QString abrirArquivo(const QString &titulo, const QString &filtro, const QString &inicial) override;
    QString salvarArquivo(const QString &titulo, const QString &filtro, const QString &inicial) override;
    bool dialogoImpressao(QPrinter &impressora) override;
    void visualizarImpressao(QPrinter &impressora, const std::function<void(QPrinter *)> &desenhar) override;

private:
    static QWidget *pai();
};

} // namespace finvora
