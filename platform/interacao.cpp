/*
 * Turns each standard message into one call to the virtual `mensagem`, so whatever implements the
 * interface receives them all, and runs the real dialogs on Qt widgets. `InteracaoQt` parents each
 * dialog to the window active at that moment and holds a `Pausa::LacoAninhado` while the dialog's
 * nested event loop runs. File dialogs first pass their filter through `filtroQt`. The calls block
 * until the user answers.
 */
#include "platform/interacao.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/pausa.h"

namespace finvora {

void Interacao::erro(const QString &descricao)
{
    mensagem(QStringLiteral("Ocorreu o seguinte erro: ") + descricao, QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
}

void Interacao::erroAo(const QString &operacao, const QString &descricao)
{
    mensagem(QStringLiteral("Ocorreu o seguinte erro ") + operacao + QStringLiteral(": ") + descricao,
             QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
}

QString Interacao::textoErroImpressao()
{
    return QStringLiteral("Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e conectada ao computador");
}

void Interacao::erroImpressao()
{
    mensagem(textoErroImpressao(), QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
}

QString Interacao::listaDeCampos(const QString &cabecalho, const QStringList &campos)
{
    // The heading's own line break plus the one before each name leaves an empty line between
    // them: "Dados: " with Nome and Valor gives "Dados: \n\nNome\nValor". An empty list leaves
    // just the heading and its line break.
    QString texto = cabecalho + QLatin1Char('\n');
    for (const QString &c : campos)
        texto += QLatin1Char('\n') + c;
    return texto;
}

void Interacao::camposEmBranco(const QStringList &campos)
{
    mensagem(listaDeCampos(QStringLiteral("Os seguintes dados estão em branco: "), campos), QStringLiteral("Erro"),
             Botoes::Ok, Icone::Exclamacao);
}

void Interacao::camposInvalidos(const QStringList &campos)
{
    mensagem(listaDeCampos(QStringLiteral("Os seguintes dados são inválidos: "), campos), QStringLiteral("Erro"),
             Botoes::Ok, Icone::Exclamacao);
}

void Interacao::info(const QString &texto, const QString &titulo)
{
    mensagem(texto, titulo, Botoes::Ok, Icone::Informacao);
}

bool Interacao::perguntar(const QString &texto, const QString &titulo)
{
    // Any answer other than Sim counts as a no.
    return mensagem(texto, titulo, Botoes::SimNao, Icone::Pergunta) == Resposta::Sim;
}

QString filtroQt(const QString &filtro)
{
    // Descriptions fall at even positions and their patterns at odd ones, so the loop advances two
    // at a time. An empty filter yields one empty description and so an empty result.
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList saida;
    for (qsizetype i = 0; i < partes.size(); i += 2) {
        const QString descricao = partes[i].trimmed();
        // An odd number of pieces leaves the last description without a pattern; the bound check
        // keeps the index inside the list.
        const QString padrao = i + 1 < partes.size() ? partes[i + 1].trimmed() : QString();
        // Qt reads the patterns from the parentheses, so a description that already has them goes
        // through unchanged and its separate pattern is dropped. Otherwise the pattern is added
        // with spaces for semicolons: "Imagens|*.png;*.jpg" becomes "Imagens (*.png *.jpg)".
        if (padrao.isEmpty() || descricao.contains(QLatin1Char('(')))
            saida << descricao;
        else
            saida << descricao + QStringLiteral(" (") + QString(padrao).replace(QLatin1Char(';'), QLatin1Char(' '))
                    + QLatin1Char(')');
    }
    return saida.join(QStringLiteral(";;"));
}

QWidget *InteracaoQt::pai()
{
    // Null when no window of the application is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

Resposta InteracaoQt::mensagem(const QString &texto, const QString &titulo, Botoes botoes, Icone icone)
{
    QMessageBox caixa(pai());
    caixa.setWindowTitle(titulo);
    caixa.setText(texto);
    switch (icone) {
    case Icone::Critico: caixa.setIcon(QMessageBox::Critical); break;
    case Icone::Pergunta: caixa.setIcon(QMessageBox::Question); break;
    case Icone::Exclamacao: caixa.setIcon(QMessageBox::Warning); break;
    case Icone::Informacao: caixa.setIcon(QMessageBox::Information); break;
    case Icone::Nenhum: break;
    }
    switch (botoes) {
    case Botoes::Ok: caixa.setStandardButtons(QMessageBox::Ok); break;
    case Botoes::OkCancelar: caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Botoes::SimNao: caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Botoes::SimNaoCancelar:
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Declared before `exec` so that it covers the whole nested loop, and released on whichever
    // return is taken.
    const Pausa::LacoAninhado laco;
    switch (caixa.exec()) {
    case QMessageBox::Yes: return Resposta::Sim;
    case QMessageBox::No: return Resposta::Nao;
    case QMessageBox::Cancel: return Resposta::Cancelar;
    default: return botoes == Botoes::Ok ? Resposta::Ok : (botoes == Botoes::SimNao ? Resposta::Nao : Resposta::Cancelar);
    }
}

std::optional<QString> InteracaoQt::entrada(const QString &pergunta, const QString &titulo, const QString &padrao)
{
    bool ok = false;
    const Pausa::LacoAninhado laco;
    const QString texto = QInputDialog::getText(pai(), titulo, pergunta, QLineEdit::Normal, padrao, &ok);
    // `ok` is what tells a cancelled box from an accepted empty text: the first gives nullopt, the
    // second an empty string.
    if (!ok)
        return std::nullopt;
    return texto;
}

QString InteracaoQt::abrirArquivo(const QString &titulo, const QString &filtro, const QString &inicial)
{
    const Pausa::LacoAninhado laco;
    return QFileDialog::getOpenFileName(pai(), titulo, inicial, filtroQt(filtro));
}

QString InteracaoQt::salvarArquivo(const QString &titulo, const QString &filtro, const QString &inicial)
{
    // The program's exports and backups replace an existing file of the chosen name without a
    // question, so the dialog must not ask either.
    const Pausa::LacoAninhado laco;
    // The null argument is where Qt would report the filter chosen, so the caller learns only the
    // path.
    return QFileDialog::getSaveFileName(pai(), titulo, inicial, filtroQt(filtro), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool InteracaoQt::dialogoImpressao(QPrinter &impressora)
{
    // The dialog works on the caller's printer itself, so the settings accepted are already in
    // `impressora` when this returns true.
    QPrintDialog dialogo(&impressora, pai());
    const Pausa::LacoAninhado laco;
    return dialogo.exec() == QDialog::Accepted;
}

void InteracaoQt::visualizarImpressao(QPrinter &impressora, const std::function<void(QPrinter *)> &desenhar)
{
    QPrintPreviewDialog previa(&impressora, pai());
    // Qt emits this whenever the preview has to be generated again, for example after a change of
    // page orientation, so `desenhar` can run several times and must paint the whole document each
    // time. Capturing it by reference holds because `exec` returns before the caller's function
    // goes away.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&](QPrinter *p) { desenhar(p); });
    const Pausa::LacoAninhado laco;
    previa.exec();
}

} // namespace finvora
