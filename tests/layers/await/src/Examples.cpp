// Examples for the layers/await_forms_refused test; never compiled.
QCoro::Task<void> examples(bool ok)
{
    const std::optional<bool> a = ok ? co_await ask(QString("x")) : std::nullopt;
    const Reply b = co_await invoke(ok ? QString("tare") : QString("restart"));
    co_await send(Request{.name = QString("y")});
    const int c = ok ? 1 : 2;  // ended before the await: harmless
    co_await wait(c);
    std::optional<bool> d;
    if (ok) d = co_await ask(QString("y"));
    QString e = QStringLiteral("why? no:");
    co_await show(e);
    co_await later(c, [e]() { show(e); });
    co_await later(c, [this, &e]() { show(e); });  // owns nothing: harmless
}
