/*
 * Checks the address that the boleto window builds from its boxes and the chosen customer's row. A
 * test writes the service's base address with definirBase, opens the window by command, fills the
 * boxes and clicks the button. The outcome is read from two recorders: m.amb.shell.abertos for
 * opened addresses and msg for messages.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "mundopartes.h"
#include "parties/frmboleto.h"
#include "platform/ini.h"
#include "platform/pastas.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

const QString Base = u"https://boletos.exemplo.com.br"_s;

struct Boleto : ::testing::Test
{
    teste::MundoPartes m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;

    void definirBase(const QString &base)
    {
        // The program's configuration file, in the program folder, with the service's address.
        const QString conf = m.amb.arquivo(u"finvora.conf"_s);
        // A second call in the same test keeps the copied file and just replaces the address in
        // it.
        if (!QFile::exists(conf)) {
            // A failed ASSERT returns from this helper alone, not from the test, and it compiles
            // here because the function is void.
            ASSERT_TRUE(QFile::copy(Pastas::recurso(u"finvora.conf"_s), conf));
        }
        // A copy takes over the permissions of its source, so a read-only original would make the
        // write below fail.
        QFile::setPermissions(conf, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(Ini::gravar(conf, u"Boleto"_s, u"Endereco"_s, base));
    }
    frmboleto *abrir()
    {
        ctx.servicos.executar(u"frmboleto"_s);
        frmboleto *b = ctx.achar<frmboleto>();
        EXPECT_NE(b, nullptr);
        return b;
    }
};

TEST_F(Boleto, EnderecoDoPedidoNaOrdemDasChaves)
{
    // The trailing slash must not be doubled when the path is appended.
    definirBase(Base + u"/"_s);
    m.parte(Lado::Receber, u"Bia"_s, {u"tel=11111-111"_s});
    // The postal code sits in the tel column, which is where the cep parameter of the address is
    // taken from.
    m.parte(Lado::Receber, u"Ana Souza"_s, {u"tel=01310-100"_s, u"cidade=Santos"_s, u"bairro=Gonzaga"_s,
                                             u"endereco=Rua A"_s});
    frmboleto *b = abrir();
    EXPECT_EQ(b->windowTitle(), u"Gerador de boleto bancario"_s);
    EXPECT_EQ(b->cbocliente->count(), 2);
    EXPECT_EQ(b->cbocliente->currentText(), u"Ana Souza"_s);
    b->txtvalor->setText(u"12,34"_s);
    b->txtag->setText(u"1"_s);
    b->txtconta->setText(u"2"_s);
    b->txtnossonum->setText(u"3"_s);
    b->txtcedente->setText(u"Ced"_s);
    b->txtinscricao->setText(u"4"_s);
    b->txtvencimento->setText(u"03/07/2000"_s);
    b->txtlinha1->setText(u"L1"_s);
    b->txtlinha2->setText(u"L2"_s);
    b->txtlinha3->setText(u"L3"_s);
    b->txtcodcedente->setText(u"5"_s);
    b->cbocliente->setEditText(u"ana souza"_s);  // equality, letter case ignored
    b->cdmgerar->click();
    ASSERT_EQ(m.amb.shell.abertos.size(), 1);
    // The comma is dropped from the value, so 12,34 becomes 1234. The candidate keeps the text as
    // typed, while city, district and street come from the row that matched it.
    EXPECT_EQ(m.amb.shell.abertos[0],
              Base + u"/online/boleto/real.aspx?valor=1234&agcod=1&conta=2&nossonum=3&cedente=Ced&inscricao=4"
                     u"&candidato=ana%20souza&vencimento=03%2F07%2F2000&linha1=L1&linha2=L2&linha3=L3&codcedente=5"
                     u"&cep=01310-100&cidade=Santos&bairro=Gonzaga&endereco=Rua%20A&fator=1000000000"_s);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_F(Boleto, FatorDeVencimento)
{
    definirBase(Base);
    // The factor is the number of days since 07/10/1997 followed by six zeros: 03/07/2000 is day
    // 1000. After 9999, on 21/02/2025, it starts again at 1000, so 17/12/2026, 663 days after the
    // restart, gives 1663. An empty date leaves just the zeros.
    struct Caso
    {
        QString data, fator;
    } casos[] = {
        {u"03/07/2000"_s, u"1000000000"_s}, {u"07/10/1997"_s, u"0000000"_s},  {u"21/02/2025"_s, u"9999000000"_s},
        {u"22/02/2025"_s, u"1000000000"_s}, {u"17/12/2026"_s, u"1663000000"_s}, {u""_s, u"000000"_s},
    };
    frmboleto *b = abrir();
    for (const Caso &c : casos) {
        b->txtvencimento->setText(c.data);
        b->cdmgerar->click();
        ASSERT_FALSE(m.amb.shell.abertos.isEmpty());
        // One window serves all the cases and the list of addresses keeps growing, so the last
        // entry is the one to check.
        EXPECT_TRUE(m.amb.shell.abertos.last().endsWith(u"&fator="_s + c.fator)) << c.data.toStdString();
    }
}

TEST_F(Boleto, VencimentoQueNaoEhDataEhRecusado)
{
    definirBase(Base);
    frmboleto *b = abrir();
    // A plain word, a day the month doesn't have, a short date with a two-digit year, and zeros.
    for (const QString &data : {u"xx"_s, u"31/02/2026"_s, u"3/1/26"_s, u"00/00/0000"_s}) {
        m.amb.interacao.limpar();
        b->txtvencimento->setText(data);
        b->cdmgerar->click();
        EXPECT_EQ(m.amb.interacao.textos(), QStringList(u"Os seguintes dados são inválidos: \n\nVencimento"_s))
            << data.toStdString();
        EXPECT_TRUE(m.amb.shell.abertos.isEmpty()) << data.toStdString();
        // The refused text stays in the box, where the user can correct it.
        EXPECT_EQ(b->txtvencimento->text(), data);
    }
}

TEST_F(Boleto, ValoresCodificadosENomesLiterais)
{
    definirBase(Base);
    m.parte(Lado::Receber, u"D'Ávila 50%"_s, {u"cidade=São Paulo"_s});
    // Would also match if the % in the other name worked as a wildcard; its city must therefore
    // stay out of the address.
    m.parte(Lado::Receber, u"D'Ávila 500"_s, {u"cidade=Outra"_s});
    frmboleto *b = abrir();
    // These characters have a meaning inside a query string. "50%41" must travel as 50%2541, or
    // the receiver would decode it to "50A".
    const std::pair<QLineEdit *, QString> valores[] = {{b->txtcedente, u"Silva & Filhos"_s}, {b->txtlinha1, u"#"_s},
                                                       {b->txtlinha2, u"="_s},               {b->txtlinha3, u"1+1"_s},
                                                       {b->txtag, u"50%41"_s},               {b->txtconta, u"São"_s}};
    for (const auto &[caixa, valor] : valores)
        caixa->setText(valor);
    b->cbocliente->setEditText(u"D'Ávila 50%"_s);
    b->cdmgerar->click();
    ASSERT_EQ(m.amb.shell.abertos.size(), 1);
    const QString e = m.amb.shell.abertos[0];
    for (const QString &t : {u"Silva%20%26%20Filhos"_s, u"linha1=%23"_s, u"linha2=%3D"_s, u"linha3=1%2B1"_s,
                             u"agcod=50%2541"_s, u"conta=S%C3%A3o"_s, u"cidade=S%C3%A3o%20Paulo"_s,
                             u"candidato=D%27%C3%81vila%2050%25"_s})
        EXPECT_TRUE(e.contains(t)) << t.toStdString();
    // Spaces become %20 and a typed plus becomes %2B, so no bare plus may remain.
    EXPECT_FALSE(e.contains(u'+'));
    EXPECT_FALSE(e.contains(u"Outra"_s));
}

TEST_F(Boleto, BaseVaziaOuQueNaoEhHttpNaoAbreNada)
{
    // Empty, two schemes other than http, and an http address without a host.
    for (const QString &base : {u""_s, u"file:boleto.html"_s, u"javascript:x"_s, u"http://"_s}) {
        SCOPED_TRACE(base.toStdString());
        definirBase(base);
        frmboleto *b = abrir();
        // Cleared after opening, so the single message counted below comes from the click.
        msg.limpar();
        b->cdmgerar->click();
        EXPECT_TRUE(m.amb.shell.abertos.isEmpty());
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto, u"O endereço do serviço de boletos não está definido ou não é http/https."_s);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    }
}

TEST_F(Boleto, SemClientesACaixaComecaVazia)
{
    frmboleto *b = abrir();
    EXPECT_EQ(b->cbocliente->count(), 0);
    EXPECT_EQ(b->cbocliente->currentText(), QString());
}

} // namespace
