#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "agenda/frmcadcompromisso.h"
#include "agenda/frmcompromisso.h"
#include "foundation/camposregistro.h"
#include "foundation/contexto.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A data file with appointments, the appointment commands registered, and a clock fixed on
/// Thursday 17 December 2026.
struct MundoAgenda
{
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    InteracaoRoteirizada &msg = amb.interacao;

    MundoAgenda()
    {
        bancoNovo(amb);
        registrarCompromissos(ctx);
    }

    /// Writes an appointment as the dialog would; returns its key.
    qint64 compromisso(const QString &data, const QString &titulo, const QString &hora = {},
                       const QString &local = {}, const QString &descricao = {})
    {
        auto c = conexaoPropria(amb);
        c->Execute(QStringLiteral("INSERT INTO compromisso (data, hora, titulo, local, descricao) VALUES (?, ?, ?, ?, ?)"),
                   {data, hora, titulo, local, descricao});
        return c->ultimoRowid();
    }
    /// Every stored appointment, by key: "data|hora|titulo|local|descricao".
    QStringList gravados()
    {
        auto c = conexaoPropria(amb);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM compromisso ORDER BY \"código\""), c);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext())
            r << QStringList{rs.texto(QStringLiteral("data")), rs.texto(QStringLiteral("hora")),
                             rs.texto(QStringLiteral("titulo")), rs.texto(QStringLiteral("local")),
                             rs.texto(QStringLiteral("descricao"))}
                     .join(QLatin1Char('|'));
        return r;
    }
    void executar(const QString &sql)
    {
        conexaoPropria(amb)->Execute(sql);
    }

    frmcompromisso *lista()
    {
        ctx.servicos.executar(QStringLiteral("frmcompromisso"));
        return ctx.achar<frmcompromisso>();
    }
    frmcadcompromisso *dialogo() { return ctx.achar<frmcadcompromisso>(); }
    /// The rows of a list, one text per row with its cells joined by "|".
    static QStringList linhas(const ListaView *l)
    {
        QStringList r;
        for (int i = 0; i < l->numLinhas(); ++i)
            r << l->linha(i).textos.join(QLatin1Char('|'));
        return r;
    }
    /// Selects the row of a key.
    static void selecionar(ListaView *l, qint64 codigo) { l->selecionarLinha(l->linhaPorChave(QString::number(codigo))); }
};

} // namespace finvora::teste
