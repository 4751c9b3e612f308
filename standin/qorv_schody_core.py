"""The suite's evaluator of stair and ramp rules.

It knows no limit of its own: each comes from the tables of the market's data module. Limits are inclusive.
A check is a row (label, status, value, citation, suggestion); one whose value is not known is information.
"""

import math

from tolvaris.monitor import host_call

WARNING = "uwaga"
TOLERANCE = 1e-9
COUNTS_TRIED = 50


def _text(x):
    return f"{x:.2f}".rstrip("0").rstrip(".")


def _check(label, value, unit, citation, advice, low=None, high=None):
    bounds = ", ".join(f"{word} {_text(limit)}" for word, limit in (("min", low), ("max", high)) if limit is not None)
    if value is None:
        return label, None, f"nie podano ({bounds})", citation, None
    within = (low is None or value >= low - TOLERANCE) and (high is None or value <= high + TOLERANCE)
    return label, within, f"{_text(value)}{unit} ({bounds})", citation, None if within else advice


@host_call()
def fmt(x):
    return _text(x)


@host_call()
def auto_stopnie(wys, h_max, blondel, progi, s_pref):
    """The count that allows the tread nearest to the preferred one, and of those the best by the step rule."""
    fewest = max(1, math.ceil(abs(wys) / h_max - TOLERANCE))
    most = min(max(fewest, math.floor(abs(wys) / progi["h_min_auto"])), fewest + COUNTS_TRIED)

    def proposal(n):
        h = wys / n
        s = blondel["cel"] - 2 * h if s_pref is None else s_pref
        s = min(max(s, blondel["min"] - 2 * h), blondel["max"] - 2 * h)
        return n, h, min(max(s, progi["s_auto_min"], progi["s_min"]), progi["s_auto_max"])

    def flaws(candidate):
        _, h, s = candidate
        stride = 2 * h + s
        outside = max(blondel["min"] - stride, stride - blondel["max"], 0.0)
        change = 0.0 if s_pref is None else abs(s - s_pref)
        return [round(flaw, 6) for flaw in (outside, change, abs(stride - blondel["cel"]))]

    return min(map(proposal, range(fewest, most + 1)), key=flaws)


def _steps_row(dane, limit, n_bieg):
    label, citation, advice = "Stopni w biegu", dane.PARAGRAFY["stopni"], "podziel bieg spocznikiem"
    if limit is not None:
        return _check(label, n_bieg, "", citation, advice, high=limit)
    practical = dane.PROGI["prakt_limit_bieg"]
    if n_bieg is not None and n_bieg > practical:
        return label, WARNING, f"{n_bieg} (bez limitu; zalecane do {practical})", citation, advice
    return label, None, f"{'nie podano' if n_bieg is None else n_bieg} (bez limitu)", citation, None


@host_call()
def ocena_normy(dane, kat_key, h, s, szer, spocznik, n_bieg, zewnetrzne, balust_akt):
    key, _, h_max, szer_min, spocznik_min, steps_max, railing_min, _ = dane.wt(kat_key)
    cite, progi, blondel = dane.PARAGRAFY, dane.PROGI, dane.BLONDEL
    stride = None if h is None else 2 * h + s
    rows = [
        _check("Wys. stopnia h", h, " cm", cite["h"], "zwiększ liczbę stopni", high=h_max),
        _check("Głęb. stopnia s", s, " cm", cite["s_prakt"], "pogłęb stopień", low=progi["s_min"]),
        _check("Wzór 2h+s", stride, " cm", cite["blondel"], "zmień h lub s", blondel["min"], blondel["max"]),
        _check("Szer. biegu", szer, " cm", cite["szer"], "poszerz bieg", low=szer_min),
        _check("Spocznik", spocznik, " cm", cite["spocznik"], "powiększ spocznik", low=spocznik_min),
        _steps_row(dane, steps_max, n_bieg),
        _check("Balustrada", balust_akt, " cm", cite["balustrada"], "podwyższ balustradę", low=railing_min),
    ]
    if zewnetrzne:
        most = progi["max_stopni_zewn"]
        rows.append(_check("Stopni (zewn.)", n_bieg, "", cite["stopni"], "podziel bieg spocznikiem", high=most))
        if key in progi["s_zewn_kategorie"]:
            least = progi["s_min_zewn_wielorodz"]
            rows.append(_check("Głęb. (zewn.)", s, " cm", cite["s_zewn"], "pogłęb stopień", low=least))
    return rows


def _steepest(limits, rise, indoors):
    if rise <= limits["prog1_wys"]:
        return limits["prog1_nach"]
    band = "prog2" if rise <= limits["prog2_wys"] else "prog3"
    return limits[f"{band}_nach_{'wewn' if indoors else 'zewn'}"]


@host_call()
def pochylnia_max_nach(dane, wys_cm, wewn):
    return _steepest(dane.POCHYLNIA, abs(wys_cm), wewn)


@host_call()
def ocena_pochylni(dane, wys, dlugosc, szer, wewn):
    """A ramp is as steep going down as going up."""
    cite, limits, rise = dane.PARAGRAFY, dane.POCHYLNIA, abs(wys)
    steepest, longest = _steepest(limits, rise, wewn), limits["podzial_dl"]
    lengthen = f"wydłuż do {_text(rise / steepest * 100)} cm"
    division = WARNING if dlugosc > longest + TOLERANCE else True
    return [
        _check("Nachylenie", rise / dlugosc * 100, "%", cite["poch_nach"], lengthen, high=steepest),
        _check("Szerokość", szer, " cm", cite["poch_szer"], "poszerz pochylnię", low=limits["szer_min"]),
        ("Długość biegu", division, f"{_text(dlugosc)} cm (spocznik co {_text(longest)})", cite["poch_podzial"], None),
        ("Końce", None, "pozioma płaszczyzna ruchu", cite["poch_konce"], None),
        ("Spoczniki", None, "zapewnij pole manewrowe", cite["poch_spocznik"], None),
        ("Poręcze", None, "po obu stronach", cite["poch_porecze"], None),
    ]
