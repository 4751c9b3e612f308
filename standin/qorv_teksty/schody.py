TEXTS = {
    "raport_naglowek": "ZGODNOŚĆ Z PRZEPISAMI: %s",
    "raport_popraw": "-> popraw: %s",
    "raport_zgodny": "=> Zgodne z normą.",
    "raport_uwaga": "=> UWAGA: parametry poza normą: %d.",
    "disclaimer": "Dane tego rynku są orientacyjne; sprawdź obowiązujące przepisy lokalne.",
}
