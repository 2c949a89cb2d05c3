/*
 * Answers dialogs from a queue filled by the test, so that nothing waits for a user. Each dialog
 * first records what it would show and then, if it needs an answer, takes the next one through
 * proxima. A missing or unsuitable answer is reported as a test failure, but the dialog still
 * returns a refusing or cancelling value, so the code under test runs on.
 */
#include "roteiro.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

#include <gtest/gtest.h>

namespace finvora::teste {

QStringList InteracaoRoteirizada::textos() const
{
    QStringList t;
    for (const Vista &v : m_vistas)
        t << v.texto;
    return t;
}

template <class T> std::optional<T> InteracaoRoteirizada::proxima(const QString &oQue)
{
    if (m_respostas.isEmpty()) {
        ADD_FAILURE() << "diálogo sem resposta no roteiro: " << oQue.toStdString();
        return std::nullopt;
    }
    // The answer leaves the queue before its type is checked, so an unsuitable one is used up and
    // the next dialog gets the one after it.
    Item item = m_respostas.dequeue();
    if (!std::holds_alternative<T>(item)) {
        ADD_FAILURE() << "a resposta seguinte do roteiro não serve a este diálogo: " << oQue.toStdString();
        return std::nullopt;
    }
    return std::get<T>(std::move(item));
}

Resposta InteracaoRoteirizada::mensagem(const QString &texto, const QString &titulo, Botoes botoes, Icone icone)
{
    m_vistas.append({Tipo::Mensagem, titulo, texto, botoes, icone});
    // Returning before the queue is touched keeps an answer meant for a later question from being
    // spent on a notice.
    if (botoes == Botoes::Ok)
        return Resposta::Ok;  // a plain message needs no answer
    const auto r = proxima<Resposta>(titulo + QStringLiteral(": ") + texto);
    return r.value_or(botoes == Botoes::SimNao ? Resposta::Nao : Resposta::Cancelar);
}

std::optional<QString> InteracaoRoteirizada::entrada(const QString &pergunta, const QString &titulo, const QString &)
{
    m_vistas.append({Tipo::Entrada, titulo, pergunta});
    // Two layers of optional: the outer is empty when the script had no fitting answer, the inner
    // when the test chose to cancel. Both reach the caller as nullopt.
    const auto r = proxima<std::optional<QString>>(titulo + QStringLiteral(": ") + pergunta);
    return r ? *r : std::nullopt;
}

QString InteracaoRoteirizada::abrirArquivo(const QString &titulo, const QString &filtro, const QString &inicial)
{
    m_vistas.append({Tipo::Abrir, titulo, filtro, Botoes::Ok, Icone::Nenhum, inicial});
    return proxima<QString>(titulo).value_or(QString());
}

QString InteracaoRoteirizada::salvarArquivo(const QString &titulo, const QString &filtro, const QString &inicial)
{
    m_vistas.append({Tipo::Salvar, titulo, filtro, Botoes::Ok, Icone::Nenhum, inicial});
    return proxima<QString>(titulo).value_or(QString());
}

bool InteracaoRoteirizada::dialogoImpressao(QPrinter &)
{
    m_vistas.append({Tipo::Impressao, QStringLiteral("Imprimir"), {}});
    return proxima<bool>(QStringLiteral("imprimir")).value_or(false);
}

void InteracaoRoteirizada::visualizarImpressao(QPrinter &impressora, const std::function<void(QPrinter *)> &desenhar)
{
    // A PDF printer with no file yet (the preview of a machine with no printer): the user saves
    // it as PDF from the preview, here to the file the test gave, or a scratch file.
    QString pdf;
    // A printer that already has a file, or does not print to PDF, is left as it is and recorded
    // with an empty text.
    if (impressora.outputFormat() == QPrinter::PdfFormat && impressora.outputFileName().isEmpty()) {
        // The process id keeps test programs running at the same time from sharing a scratch file.
        pdf = m_pdfVisualizado.isEmpty() ? QDir::temp().filePath(QStringLiteral("finvora-previa-%1.pdf")
                                                                     .arg(QCoreApplication::applicationPid()))
                                         : m_pdfVisualizado;
        impressora.setOutputFileName(pdf);
    }
    m_vistas.append({Tipo::Visualizar, QStringLiteral("Visualizar"), pdf});
    desenhar(&impressora);
}

} // namespace finvora::teste
