#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QProgressBar>

#include "support/ambiente.h"

namespace finvora::teste {

/// An export through `botao` into `nome` inside a folder that does not exist: after the save
/// dialog comes the error (titled "Erro") and never the question to open the file, and the
/// progress bar is hidden again.
inline void exportacaoQueFalha(Ambiente &amb, QAbstractButton *botao, QProgressBar *barra, const QString &nome)
{
    InteracaoRoteirizada &msg = amb.interacao;
    msg.limpar();
    msg.responderArquivo(amb.arquivo(QStringLiteral("nao/existe/") + nome));
    botao->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].titulo, QStringLiteral("Erro"));
    for (const auto &v : msg.vistas())
        EXPECT_FALSE(v.texto.contains(QStringLiteral("salvos com sucesso")));
    EXPECT_FALSE(barra->isVisible());
}

} // namespace finvora::teste
