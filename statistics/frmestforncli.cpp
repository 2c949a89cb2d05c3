#include "statistics/frmestforncli.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// Places and sizes of the design, in twips.
QRect emPixels(int x, int y, int largura, int altura)
{
    return QRect(ListaView::twipsParaPixels(x), ListaView::twipsParaPixels(y), ListaView::twipsParaPixels(largura),
                 ListaView::twipsParaPixels(altura));
}

ListaView *novaLista(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *l = new ListaView(pai);
    l->setObjectName(QString::fromLatin1(nome));
    static const int larguras[] = {500, 3340, 2140, 1840, 1940};
    QList<ColunaLista> colunas;
    for (int i = 0; i < 5; ++i)
        colunas.append({titulos[i], larguras[i], Qt::AlignLeft, {}});
    l->definirColunas(colunas);
    l->setGeometry(emPixels(120, 120, 9975, 5895));
    l->hide();
    return l;
}

} // namespace

frmestforncli::frmestforncli(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmestforncli"));
    setWindowTitle(QStringLiteral("Estatísticas de clientes/fornecedoress"));
    setFixedSize(ListaView::twipsParaPixels(10245), ListaView::twipsParaPixels(6975));

    // Front to back: lstcliente, lstplanos, lstfornecedor.
    lstfornecedor = novaLista(this, "lstfornecedor",
                              {QStringLiteral("ID"), QStringLiteral("Nome do Fornecedor"), QStringLiteral("Despesas pendentes"),
                               QStringLiteral("Despesas pagas"), QStringLiteral("Total de despesas")});
    lstplanos = novaLista(this, "lstplanos",
                          {QStringLiteral("ID"), QStringLiteral("Plano de conta"), QStringLiteral("Pendentes"),
                           QStringLiteral("Pagas"), QStringLiteral("Total")});
    lstcliente = novaLista(this, "lstcliente",
                           {QStringLiteral("ID"), QStringLiteral("Nome do cliente"), QStringLiteral("Receitas pendentes"),
                            QStringLiteral("Receitas pagas"), QStringLiteral("Total de receitas")});

    lblgeral = construcao::novo<QLabel>(this, "lblgeral");
    lblgeral->setText(QStringLiteral("Você tem atualmente 8 clientes cadastrados"));
    lblgeral->setGeometry(emPixels(120, 6000, 9975, 375));
    barraprogresso = construcao::novo<QProgressBar>(this, "barraprogresso");
    barraprogresso->setGeometry(emPixels(120, 6000, 9975, 375));
    barraprogresso->hide();

    cmdsair = construcao::botao(this, "cmdsair", QStringLiteral("Sair"));
    cmdsair->setGeometry(emPixels(8160, 6480, 1935, 420));
    connect(cmdsair, &QPushButton::clicked, this, &frmestforncli::cmdsair_Click);
}

frmestforncli::~frmestforncli() = default;

ListaView *frmestforncli::iniciarLista(ListaView *lista)
{
    for (ListaView *l : {lstcliente, lstfornecedor, lstplanos}) {
        if (l != lista) {
            l->hide();
            l->limpar();
        }
    }
    lista->limpar();
    lista->show();
    return lista;
}

ListaView *frmestforncli::listaAtiva() const
{
    for (ListaView *l : {lstcliente, lstfornecedor, lstplanos})
        if (!l->isHidden())
            return l;
    return nullptr;
}

void frmestforncli::cmdsair_Click()
{
    close();
}

} // namespace finvora
