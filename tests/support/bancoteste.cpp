#include "bancoteste.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "ambiente.h"
#include "foundation/conectarbd.h"
#include "foundation/verificacaologin.h"

namespace finvora::teste {

std::shared_ptr<Conexao> bancoNovo(Ambiente &amb)
{
    const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
    if (!QFileInfo::exists(caminho)) {
        QString erro;
        if (!criarBancoDados(caminho, &erro))
            ADD_FAILURE() << "banco de teste: " << erro.toStdString();
    }
    ConectarBD(amb.ctx);
    return amb.ctx.estado->conexao;
}

std::shared_ptr<Conexao> conexaoPropria(Ambiente &amb)
{
    const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
    if (!QFileInfo::exists(caminho))
        criarBancoDados(caminho);
    return Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
}

const ChaveBanco &chaveEstranha()
{
    static const ChaveBanco k = ChaveBanco::derivar("outra senha qualquer");
    return k;
}

qint64 adicionarUsuario(Conexao &c, const QString &nome, const QString &senha, bool legado)
{
    c.Execute(QStringLiteral("INSERT INTO login (nome, senha) VALUES (?, ?)"),
              {nome, legado ? senha : gerarSenhaArmazenada(senha)});
    return c.ultimoRowid();
}

void definirExigirLogin(Conexao &c, const QString &valor)
{
    c.Execute(QStringLiteral("UPDATE login_inicia SET exigirlogin = ?"), {valor});
}

} // namespace finvora::teste
