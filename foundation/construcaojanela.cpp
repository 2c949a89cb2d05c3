/*
 * Creates the captions, buttons and text boxes of windows laid out in code as children of `pai`,
 * which then owns and deletes them, and links controls for the Tab key.
 */
#include "foundation/construcaojanela.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace finvora::construcao {

QLabel *rotulo(QWidget *pai, const QString &texto, QWidget *campo, const char *nome)
{
    auto *l = new QLabel(texto, pai);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    l->setBuddy(campo);
    return l;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = novo<QPushButton>(pai, nome);
    b->setText(texto);
    // Inside a QDialog a push button starts as auto-default, and Enter in a text box could then
    // press it.
    b->setAutoDefault(false);
    return b;
}

QLineEdit *caixa(QWidget *pai, const char *nome, const QString &dica)
{
    auto *c = novo<QLineEdit>(pai, nome);
    if (!dica.isEmpty()) {
        c->setToolTip(dica);
        c->setAccessibleDescription(dica);
    }
    return c;
}

void campoRotulado(QWidget *pai, QBoxLayout *coluna, const QString &texto, QWidget *campo)
{
    coluna->addWidget(rotulo(pai, texto, campo));
    coluna->addWidget(campo);
}

void ordemTab(std::initializer_list<QWidget *> ordem)
{
    QWidget *const *w = ordem.begin();
    // {a, b, c} links a to b, then b to c; a list of fewer than two controls links nothing.
    for (size_t i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(w[i - 1], w[i]);
}

} // namespace finvora::construcao
