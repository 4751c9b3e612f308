"""The command line: where answers come from, and where prompts and messages go."""

import io

ESCAPE = "<Esc>"


class Console:
    def __init__(self, lines=(), output=None, echo=True):
        self.lines = iter(lines)
        self.output = output or io.StringIO()
        self.echo = echo  # off at a terminal, which shows what is typed by itself

    def write(self, text):
        self.output.write(text)
        self.output.flush()

    def read(self, prompt):
        """The next line, or None past the end."""
        self.write(prompt)
        line = next(self.lines, None)
        if line is not None and self.echo:
            self.write(line)
        return line

    def ask(self, prompt):
        """The answer to a prompt: "" for Enter, None for Escape."""
        line = self.read(prompt)
        return None if line == ESCAPE else line

    def ask_until_valid(self, prompt, parse):
        """As `ask`, but gives parse(answer), and asks again while that raises ValueError."""
        while line := self.ask(prompt):
            try:
                return parse(line)
            except ValueError:
                self.write("\nNiepoprawna odpowiedź.")
        return line
