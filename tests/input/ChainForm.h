#pragma once

#include <kivaro/input/SEdit.h>

#include <QPushButton>
#include <QVBoxLayout>

/// A form with the edits a to d, chained left and right in a ring, and a plain button.
/// `Log` gets a line for each event of a watched control.
struct ChainForm : QWidget {
    ChainForm()
    {
        auto* column = new QVBoxLayout(this);
        const QList edits{&a, &b, &c, &d};
        for (int i = 0; i < edits.size(); ++i) {
            edits[i]->setObjectName(QChar(u'a' + i));
            edits[i]->SetmvRight(edits[(i + 1) % edits.size()]);
            edits[(i + 1) % edits.size()]->SetmvLeft(edits[i]);
            column->addWidget(edits[i]);
            Watch(*edits[i]);
            connect(edits[i], &Kivaro::TCEdit::OnEditError, this, Logger("error"));
        }
        column->addWidget(&button);
        connect(&button, &QPushButton::clicked, this, [this] { Log.append("clicked"); });
        a.setFocus();
    }

    template <class Field>
    void Watch(Field& field)
    {
        connect(&field, &Field::OnEnter, this, Logger("enter"));
        connect(&field, &Field::OnExit, this, Logger("exit"));
        connect(&field, &Field::OnModified, this, Logger("modified"));
        connect(&field, &Field::OnMove, this, [this](QObject* sender, quint16 direction) {
            Log.append(QString("%1 move %2").arg(sender->objectName()).arg(direction));
        });
    }

    std::function<void(QObject*)> Logger(const QString& event)
    {
        return [this, event](QObject* sender) { Log.append(sender->objectName() + ' ' + event); };
    }

    /// The events since the last call.
    QString Events() { return std::exchange(Log, {}).join(", "); }

    QStringList Log;
    Kivaro::TSEdit a{this}, b{this}, c{this}, d{this};
    QPushButton button{"OK", this};
};

inline void MakeNumeric(Kivaro::TCEdit& edit, Kivaro::TNumericType type, qint64 maximum, int decimals = 0)
{
    edit.SetNumericType(type);
    edit.SetfpLength(decimals);
    edit.SetMaxValue(maximum);
}
