#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

#include "foundation/bancodanificado.h"
#include "foundation/conectarbd.h"
#include "foundation/opcoes.h"
#include "mainwindow/frmprincipal.h"
#include "principalteste.h"
#include "mainwindow/carregarcontas.h"
#include "mainwindow/perfilprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

const QString Danificado = u"Ocorreu o seguinte erro: "_s + textoBancoDanificado();

QByteArray resumo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

void inserir(Conexao &c, Lado lado, int i)
{
    c.Execute(u"INSERT INTO "_s + (lado == Lado::Pagar ? u"pagar"_s : u"receber"_s)
                  + u" (data, descricao, vencimento, valor, estatus) VALUES ('2026/12/01', ?, '2026/12/10', '10,00', "
                    u"'Pendente')"_s,
              {u"Conta de número %1 com uma descrição longa o bastante para encher páginas"_s.arg(i)});
}

/// A small book whose payables fill several pages, then one page of that table overwritten in
/// the file, as a failing disk or an interrupted copy leaves it. The receivables stay readable.
void danificarPagar(teste::Ambiente &amb)
{
    auto c = teste::bancoNovo(amb);
    int pagina = 0, tamanho = 0;
    {
        Transacao t(*c);
        for (int i = 0; i < 200; ++i)
            inserir(*c, Lado::Pagar, i);
        for (int i = 0; i < 3; ++i)
            inserir(*c, Lado::Receber, i);
        t.confirmar();
    }
    pagina = c->escalar(u"SELECT rootpage FROM sqlite_master WHERE name = 'pagar'"_s).toInt();
    tamanho = c->escalar(u"PRAGMA page_size"_s).toInt();
    ASSERT_GT(pagina, 1);
    ASSERT_GT(tamanho, 0);
    c.reset();
    fecharConexoes(amb.ctx);
    QFile f(amb.arquivo(u"dados.fnvdb"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * tamanho));
    ASSERT_EQ(f.write(QByteArray(tamanho, '\x5a')), tamanho);
}

int carregar(teste::Ambiente &amb, Lado lado)
{
    ListaView lista;
    lista.definirColunas(perfilPrincipal(lado).colunas());
    QLabel rotulo;
    const PerfilPrincipal &p = perfilPrincipal(lado);
    FiltrosLista f{u"Todos os dados"_s, u"Pendentes e Concluídos"_s, u"Data Cadastro"_s,
                   p.caixa(PapelFiltro::Banco).itemTodos(), p.caixa(PapelFiltro::Parte).itemTodos(),
                   p.caixa(PapelFiltro::Centro).itemTodos()};
    return CarregarContas(amb.ctx, lado, f, lista, rotulo);
}

} // namespace

// A read that fails on the damaged page says so and advises a backup, once; the receivables
// still show; nothing more is written into the file, so nothing the user adds vanishes into it.
TEST(BancoDanificado, LeituraQueFalhaAvisaUmaVezENadaMaisEhGravado)
{
    teste::Ambiente amb;
    danificarPagar(amb);
    const QString arquivo = amb.arquivo(u"dados.fnvdb"_s);
    const QByteArray antes = resumo(arquivo);

    EXPECT_EQ(carregar(amb, Lado::Pagar), 0);
    EXPECT_EQ(amb.interacao.textos(), QStringList{Danificado});
    EXPECT_EQ(carregar(amb, Lado::Receber), 3);
    EXPECT_EQ(carregar(amb, Lado::Pagar), 0);
    EXPECT_EQ(amb.interacao.textos(), QStringList{Danificado});  // once

    for (Lado lado : {Lado::Receber, Lado::Pagar}) {
        const auto c = conexaoDoTrabalho(amb.ctx);
        try {
            inserir(*c, lado, 999);
            ADD_FAILURE() << "a write went into a damaged file";
        } catch (const ErroBD &e) {
            EXPECT_EQ(e.descricao(), textoBancoDanificado());
        }
    }
    fecharConexoes(amb.ctx);
    EXPECT_EQ(resumo(arquivo), antes);
}

// At start the file is checked on a thread of its own: a damaged file is reported once, an
// intact one says nothing; a later failed read of the same file adds no second warning.
TEST(BancoDanificado, VerificacaoDoInicioAvisaUmaVez)
{
    for (bool danificar : {false, true}) {
        SCOPED_TRACE(danificar);
        teste::Ambiente amb;
        if (danificar)
            danificarPagar(amb);
        else
            teste::bancoNovo(amb);
        fecharConexoes(amb.ctx);
        VerificacaoBancoInicio v(amb.ctx);
        QSignalSpy fim(&v, &VerificacaoBancoInicio::concluida);
        v.iniciar();
        ASSERT_TRUE(fim.wait(30000));
        EXPECT_EQ(fim.first().first().toBool(), danificar);
        EXPECT_EQ(amb.interacao.textos(), danificar ? QStringList{Danificado} : QStringList{});
        carregar(amb, Lado::Pagar);
        EXPECT_EQ(amb.interacao.textos(), danificar ? QStringList{Danificado} : QStringList{});
    }
}

// The main window starts that check once it shows: with the lists left off the main page, only
// the check can tell the user, and it does so once.
TEST(BancoDanificado, JanelaPrincipalVerificaAoAparecer)
{
    teste::Ambiente amb;
    danificarPagar(amb);
    fecharConexoes(amb.ctx);
    opcoes::ExibirPrincipal.gravar(amb.config, u"0"_s);
    frmprincipal *p = teste::mostrarPrincipal(amb.ctx);
    auto *v = p->findChild<VerificacaoBancoInicio *>(u"verificacaobanco"_s);
    ASSERT_NE(v, nullptr);
    if (v->rodando()) {
        QSignalSpy fim(v, &VerificacaoBancoInicio::concluida);
        ASSERT_TRUE(fim.wait(30000));
    }
    EXPECT_EQ(amb.interacao.textos(), QStringList{Danificado});
    amb.ctx.janelas.descarregar(p);
    teste::processar();
}
