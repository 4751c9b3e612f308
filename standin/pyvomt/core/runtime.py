from tolvaris.session import Command, session

__all__ = ["command"]


def command(*, local_name, global_name, group_name):
    def register(function):
        entry = Command(local_name, global_name, group_name, function)
        session.commands[local_name.upper()] = session.commands[global_name.upper()] = entry
        return function

    return register
