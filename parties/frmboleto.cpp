/*
 * Builds the web address that asks an online service for a bank slip and hands it to the shell to
 * open. A click checks the configured base address, then the due date, then reads the chosen
 * client's address from the database, and last joins everything into one query. The boxes are the
 * only state, and the text of the client box is the key of the lookup. A database error does not
 * stop the request.
 */
#include "parties/frmboleto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include "core/datas.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "platform/bd.h"
#include "platform/ini.h"
#include "platform/pastas.h"

namespace finvora {

using namespace Qt::StringLiterals;
using construcao::novo;

namespace {

// Percent-encodes one value so that a typed "&" or "=" cannot split the query: "A & B" becomes
// "A%20%26%20B". The result is plain ASCII, so reading it as Latin-1 loses nothing.
QString codificar(const QString &valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

} // namespace

frmboleto::frmboleto(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(u"frmboleto"_s);
    setWindowTitle(u"Gerador de boleto bancario"_s);

    cbobanco = novo<QComboBox>(this, "cbobanco");
    cbobanco->addItem(u"Banco Real"_s);
    cbocliente = novo<QComboBox>(this, "cbocliente");
    cbocliente->setEditable(true);
    // A name can be typed freely, but Enter does not add it to the list.
    cbocliente->setInsertPolicy(QComboBox::NoInsert);
    auto caixa = [this](const char *nome) { return construcao::caixa(this, nome, {}); };
    txtcedente = caixa("txtcedente");
    txtvalor = caixa("txtvalor");
    txtvencimento = caixa("txtvencimento");
    txtag = caixa("txtag");
    txtconta = caixa("txtconta");
    txtinscricao = caixa("txtinscricao");
    txtnossonum = caixa("txtnossonum");
    txtcodcedente = caixa("txtcodcedente");
    txtlinha1 = caixa("txtlinha1");
    txtlinha2 = caixa("txtlinha2");
    txtlinha3 = caixa("txtlinha3");
    cdmgerar = construcao::botao(this, "cdmgerar", u"Gerar Boleto"_s);

    auto *g = new QGridLayout(this);
    const std::pair<const char16_t *, QWidget *> campos[] = {
        {u"Banco:", cbobanco},          {u"Cliente:", cbocliente},       {u"Cedente:", txtcedente},
        {u"Valor:", txtvalor},          {u"Vencimento:", txtvencimento}, {u"Agência:", txtag},
        {u"Conta Corrente:", txtconta}, {u"Controle:", txtinscricao},    {u"Nosso número:", txtnossonum},
        {u"Código cedente:", txtcodcedente}, {u"Linha 1:", txtlinha1},   {u"Linha 2:", txtlinha2},
        {u"Linha 3:", txtlinha3}};
    int linha = 0;
    for (const auto &[rotulo, campo] : campos) {
        g->addWidget(construcao::rotulo(this, QString::fromUtf16(rotulo), campo), linha, 0);
        // The row advances only after the field is placed, so label and field share it; after the
        // loop it is the first free row, used by the button.
        g->addWidget(campo, linha++, 1);
    }
    g->addWidget(cdmgerar, linha, 0, 1, 2);
    connect(cdmgerar, &QPushButton::clicked, this, &frmboleto::cdmgerar_Click);

    carregarcliente();
}

frmboleto::~frmboleto() = default;

void frmboleto::carregarcliente()
{
    cbocliente->clear();
    try {
        ConectarBD(m_ctx);
        const auto conexao = m_ctx.estado->conexao;
        if (!conexao)
            return;
        Recordset rs;
        rs.Open(u"SELECT nome FROM cliente ORDER BY nome"_s, conexao);
        // Names are collected first, so an error halfway through the rows adds none of them to the
        // box.
        QStringList nomes;
        for (; !rs.eof(); rs.MoveNext())
            nomes << rs.textoNa(0);
        cbocliente->addItems(nomes);
        // value(0) gives an empty text when there are no clients, where an index would be out of
        // range.
        cbocliente->setEditText(nomes.value(0));
    } catch (const ErroBD &) {
        // The box stays as far as it was filled.
    }
}

std::optional<int> frmboleto::fatorVencimento(const QString &vencimento)
{
    const QDate d = dataDeMostrada(vencimento.trimmed());
    if (!d.isValid())
        return std::nullopt;
    // The base day itself counts as 0, and 03/07/2000 is the first day with the value 1000.
    const qint64 dias = QDate(1997, 10, 7).daysTo(d);
    // The factor has four digits: after 9999 it starts again at 1000 (22/02/2025), every
    // 9000 days.
    if (dias < 1000)
        return int(dias);
    // Day 9999 gives 1000 + 8999 % 9000 = 9999; day 10000 gives 1000 + 9000 % 9000 = 1000.
    return int(1000 + (dias - 1000) % 9000);
}

QString frmboleto::enderecoServico()
{
    return Ini::ler(Pastas::recurso(u"finvora.conf"_s), u"Boleto"_s, u"Endereco"_s, {}).trimmed();
}

QString frmboleto::enderecoPedido(const QString &base, const QString &cep, const QString &cidade,
                                  const QString &bairro, const QString &endereco) const
{
    QString b = base;
    // The path added below starts with its own slash, so all slashes at the end of the base go
    // first.
    while (b.endsWith(u'/'))
        b.chop(1);
    const auto fator = fatorVencimento(txtvencimento->text());
    // Each key carries its own separator, so the loop only appends; the pair with "?" must stay
    // first. The amount loses its comma, "150,00" going out as "15000". Without a due-date factor
    // the last value is just the six zeros.
    const std::pair<const char16_t *, QString> pares[] = {
        {u"?valor=", txtvalor->text().remove(u',')},
        {u"&agcod=", txtag->text()},
        {u"&conta=", txtconta->text()},
        {u"&nossonum=", txtnossonum->text()},
        {u"&cedente=", txtcedente->text()},
        {u"&inscricao=", txtinscricao->text()},
        {u"&candidato=", cbocliente->currentText()},
        {u"&vencimento=", txtvencimento->text()},
        {u"&linha1=", txtlinha1->text()},
        {u"&linha2=", txtlinha2->text()},
        {u"&linha3=", txtlinha3->text()},
        {u"&codcedente=", txtcodcedente->text()},
        {u"&cep=", cep},
        {u"&cidade=", cidade},
        {u"&bairro=", bairro},
        {u"&endereco=", endereco},
        {u"&fator=", (fator ? QString::number(*fator) : QString()) + u"000000"_s},
    };
    QString r = b + u"/online/boleto/real.aspx"_s;
    for (const auto &[chave, valor] : pares)
        r += QString::fromUtf16(chave) + codificar(valor);
    return r;
}

void frmboleto::cdmgerar_Click()
{
    const QString base = enderecoServico();
    // A base typed without a scheme parses as a relative path with an empty scheme, so the test
    // below refuses it too.
    const QUrl url(base, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (base.isEmpty() || !url.isValid() || (esquema != u"http"_s && esquema != u"https"_s) || url.host().isEmpty()) {
        m_ctx.interacao.mensagem(u"O endereço do serviço de boletos não está definido ou não é http/https."_s,
                                 u"Erro"_s, Botoes::Ok, Icone::Critico);
        return;
    }
    // A due date typed that is no date would send a slip with no due-date factor.
    if (dataIlegivel(txtvencimento->text())) {
        m_ctx.interacao.camposInvalidos({u"Vencimento"_s});
        return;
    }
    QString cep, cidade, bairro, endereco;
    try {
        ConectarBD(m_ctx);
        const auto conexao = m_ctx.estado->conexao;
        if (conexao) {
            Recordset rs;
            // The name as chosen, by equality (letter case ignored), never as a pattern.
            rs.Open(u"SELECT bairro, cidade, tel, endereco FROM cliente WHERE nome = ? COLLATE SEMCAIXA"_s, conexao,
                    {cbocliente->currentText()});
            // Each row overwrites the one before: if several clients share the name, the last one
            // read supplies the address.
            for (; !rs.eof(); rs.MoveNext()) {
                bairro = rs.textoNa(0);
                cidade = rs.textoNa(1);
                // The postcode is in the column tel: the record dialog labels the box txttel
                // "CEP:".
                cep = rs.textoNa(2);
                endereco = rs.textoNa(3);
            }
        }
    } catch (const ErroBD &) {
        // A client that cannot be read sends empty address values.
    }
    m_ctx.shell.abrir(enderecoPedido(base, cep, cidade, bairro, endereco));
}

} // namespace finvora
