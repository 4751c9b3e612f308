"""The suite's shared CAD helpers."""

from tolvaris.monitor import host_call


@host_call()
def centruj_okno(window):
    window.update_idletasks()
    x = (window.winfo_screenwidth() - window.winfo_reqwidth()) // 2
    y = (window.winfo_screenheight() - window.winfo_reqheight()) // 2
    window.geometry(f"+{max(x, 0)}+{max(y, 0)}")
